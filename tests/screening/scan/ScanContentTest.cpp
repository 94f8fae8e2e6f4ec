// The shipped X-ray content: a catalogue of distinct items, bodies that turn, a complete and fair item-set
// table, and restricted items the detector can reach; a gap in the table stops --check-content.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/BinaryRun.h"
#include "app/GameContent.h"
#include "core/scan/ScanTargetItem.h"
#include "platform/TempFolder.h"
#include "platform/animation/Animator.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/World.h"
#include "screening/camera/CameraController.h"
#include "screening/detector/Detector.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/ScanTarget.h"

namespace {

using Tarvello::CharItemSet;
using Tarvello::CharItemSetPrefab;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTarget;
using Tarvello::Characters::ScanTargetItem;

// The loaded content is shared by the suite's tests, while each test gets its own world, so copies
// made in one test are not present in the next.
struct ScanContent : ::testing::Test {
  // Loads once for the whole suite; the tests only read from it through Config and the library.
  static void SetUpTestSuite() { content = std::make_unique<Tarvello::GameContent>(CHECKPOINT_TEST_CONTENT); }
  // Releases the content when the suite ends instead of leaving it to the destruction of statics
  // at program exit.
  static void TearDownTestSuite() { content.reset(); }
  static const GameConfigInstaller& Config() { return content->GameConfig(); }

  static std::unique_ptr<Tarvello::GameContent> content;
  Platform::World world;
};
std::unique_ptr<Tarvello::GameContent> ScanContent::content;

// What an item looks like: for each of its meshes, the triangles, the size in millimetres and the
// material of each part.
using Look = std::vector<std::tuple<size_t, int, int, int, std::string>>;
// Reduces an item to a comparable value, one entry per mesh, so that two items can be told apart
// by shape and material without regard to their names.
Look LookOf(const Platform::GameObject& item) {
  Look parts;
  for (const auto* r : item.GetComponentsInChildren<Platform::MeshRenderer>()) {
    const auto& mesh = r->ModelMesh();
    if (!mesh) continue;
    // Rounding to whole millimetres keeps tiny float differences from making two equal models look
    // distinct: 0.1234 becomes 123. The size is the mesh's own, before the renderer's transform.
    const glm::ivec3 size = glm::round((mesh->boundsMax - mesh->boundsMin) * 1000.0f);
    std::string materials;
    // Names are joined in the order of the parts, so the same materials on different parts give a
    // different look.
    for (const auto& material : r->SharedMaterials()) materials += material->Name() + " ";
    parts.emplace_back(mesh->indices.size() / 3, size.x, size.y, size.z, materials);
  }
  // Sorting makes the result independent of the order in which the renderers are found. It also
  // puts the mesh with the fewest triangles first, which the catalogue test relies on.
  std::sort(parts.begin(), parts.end());
  return parts;
}

TEST_F(ScanContent, TheCatalogueHoldsManyDistinctItemsWithIconsCollidersAndModels) {
  const auto& items = Config().itemsFactorySettings.prefabs;
  EXPECT_GE(items.size(), 18u);
  EXPECT_GE(
      std::count_if(items.begin(), items.end(), [](const auto& i) { return i.itemType == ScanItemType::Restricted; }),
      7);
  // Both sets catch duplicates: looks at the moment of insertion, so the failure can name the
  // item, and icons by their final count.
  std::set<std::string> icons;
  std::set<Look> looks;
  for (const auto& item : items) {
    EXPECT_FALSE(item.itemName.empty()) << item.name;
    icons.insert(item.sprite);
    const Platform::GameObject& copy = world.Instantiate(*item.source);
    EXPECT_NE(copy.GetComponent<Platform::BoxCollider>(), nullptr) << item.name << ": the detector feels colliders";
    const Look look = LookOf(copy);
    // Must stop the test here, because the next line reads the first entry.
    ASSERT_FALSE(look.empty()) << item.name << " has no model";
    // A plain box has 6 faces of 2 triangles, 12 in all. The first entry has the fewest triangles,
    // so passing here means that each mesh of the item has more than that.
    EXPECT_GT(std::get<0>(look.front()), 12u) << item.name << " is no more than a box";
    // The second value of insert is false when an equal look is already in the set.
    EXPECT_TRUE(looks.insert(look).second) << item.name << " looks like another item";
    // Restricted lists match copies by name containment: no item's name may hide inside another's.
    for (const auto& other : items)
      EXPECT_TRUE(&other == &item || other.name.find(item.name) == std::string::npos)
          << item.name << " in " << other.name;
  }
  // Equal counts mean that no two items share an icon; one repeat would leave the set an entry
  // short.
  EXPECT_EQ(icons.size(), items.size());
}

// Items show only under the lens, in the X-ray colour of their density, and at the size the detector
// feels: every part draws with an X-ray item material, and the model fills its collider without
// reaching past it.
TEST_F(ScanContent, EveryItemShowsOnlyUnderTheLensAtTheSizeOfItsCollider) {
  const std::set<std::string> xray = {"XRayMetal", "XRayPlastic", "XRayOrganic", "XRayGlass"};
  constexpr float Slack = 0.005f;  // a bevel may round a corner a few millimetres past the box
  for (const auto& item : Config().itemsFactorySettings.prefabs) {
    const Platform::GameObject& copy = world.Instantiate(*item.source);
    const auto* collider = copy.GetComponent<Platform::BoxCollider>();
    ASSERT_NE(collider, nullptr) << item.name;
    // The bounds start inside out, so the first corner replaces both of them.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto* r : copy.GetComponentsInChildren<Platform::MeshRenderer>()) {
      // The mesh is used without further checks below, so a missing one has to end the test.
      ASSERT_NE(r->ModelMesh(), nullptr) << item.name;
      // The renderer must have exactly as many materials as its mesh has parts, so no part goes
      // without one and none is left over.
      EXPECT_EQ(r->SharedMaterials().size(), r->ModelMesh()->parts.size()) << item.name;
      for (const auto& material : r->SharedMaterials()) {
        EXPECT_TRUE(xray.contains(material->Name())) << item.name << " draws with " << material->Name();
        EXPECT_EQ(material->GetInt(ScanTargetItem::StencilOp), 3) << item.name << " shows outside the lens";
      }
      const glm::mat4 toItem = r->GetTransform().LocalToWorldMatrix();  // the copy stands at the origin
      const glm::vec3 a = r->ModelMesh()->boundsMin, b = r->ModelMesh()->boundsMax;
      // The three low bits of the counter choose the smaller or larger bound per axis: corner 5 is
      // binary 101 and takes b.x, a.y and b.z. All eight are needed because a rotated part can
      // reach furthest with any of them.
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p(toItem *
                          glm::vec4(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
    // The collider gives a centre and a full size, so half the size to either side yields its two
    // corners.
    const glm::vec3 boxLo = collider->Center() - collider->Size() * 0.5f;
    const glm::vec3 boxHi = collider->Center() + collider->Size() * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(lo[axis], boxLo[axis] - Slack) << item.name << " reaches past its collider on axis " << axis;
      EXPECT_LE(hi[axis], boxHi[axis] + Slack) << item.name << " reaches past its collider on axis " << axis;
    }
    // Finds the collider's longest axis, starting from x; on a tie the earlier axis stays.
    int longest = 0;
    for (int axis = 1; axis < 3; ++axis)
      if (collider->Size()[axis] > collider->Size()[longest]) longest = axis;
    // Only the longest axis has to be filled, to more than three quarters: a collider 0.2 long
    // needs a model longer than 0.15. The other two axes are held only by the outer limits above.
    EXPECT_GT(hi[longest] - lo[longest], collider->Size()[longest] * 0.75f)
        << item.name << " is much smaller than what the detector feels";
  }
}

TEST_F(ScanContent, EveryBodyHasSocketsAndTurnsOnTurn) {
  const auto& bodies = Config().scanTargetServiceSettings;
  Platform::HeadlessBackend backend;
  // The engine runs the fixture's own world, so it moves the copies created below.
  Platform::Engine engine(world, backend);
  for (const auto& body : {bodies.malePrefab, bodies.femalePrefab, bodies.skeleton}) {
    Platform::GameObject& copy = world.Instantiate(*body);
    int sockets = 0;
    // Walks the whole tree below the body with an explicit stack, starting at the body itself, so
    // sockets are found at any depth.
    std::vector<const Platform::Transform*> stack{&copy.GetTransform()};
    while (!stack.empty()) {
      const Platform::Transform* t = stack.back();
      stack.pop_back();
      // The comparison adds 1 for a name that starts with the prefix and 0 otherwise.
      sockets += t->GetGameObject().Name().starts_with(ScanTarget::SocketPrefix);
      for (const Platform::Transform* child : t->Children()) stack.push_back(child);
    }
    EXPECT_GE(sockets, 7) << body->name;
    // The parameter has to be set before the run, since it is what makes the body turn during it.
    copy.GetComponent<Platform::Animator>()->SetFloat("Turn", 1.0f);
    engine.Run(60);
    // The absolute value accepts a turn to either side.
    EXPECT_GT(std::abs(copy.GetTransform().Rotation().y), 0.3f) << body->name << " did not turn";
  }
}

// Each body, bound to each passenger, moves with that passenger's bones at that passenger's build:
// every joint of the body, carried by its parent bone, lands on the passenger's joint of that name
// while the passenger breathes and turns.
TEST_F(ScanContent, EveryBodyLinesUpWithEveryPassengersJointsAsTheyTurn) {
  const auto& bodies = Config().scanTargetServiceSettings;
  const auto& pools = Config().characterFactorySettings;
  // A copy of the pool, so that adding the prisoners leaves the shared configuration as it was.
  std::vector<Platform::TemplateRef> people = pools.prefabs;
  people.insert(people.end(), pools.prisoners.begin(), pools.prisoners.end());
  Platform::HeadlessBackend backend;
  Platform::Engine engine(world, backend);
  for (const auto& body : {bodies.malePrefab, bodies.femalePrefab, bodies.skeleton}) {
    for (const auto& person : people) {
      Platform::GameObject& passenger = world.Instantiate(*person);
      Platform::GameObject& copy = world.Instantiate(*body);
      // Both stand at the same place and heading, so their joints can be compared directly in the
      // world. Away from the origin and already turned, a result that held only for an unmoved
      // body would fail.
      for (Platform::GameObject* standing : {&passenger, &copy}) {
        standing->GetTransform().SetPosition({0.4f, 0.0f, 2.0f});
        standing->GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
      }
      const auto* skin = copy.GetComponentInChildren<Platform::SkinnedMeshRenderer>();
      ASSERT_TRUE(skin && skin->IsSkinned()) << body->name;
      // At rest the body's own bones stand at its bind pose: where each joint is, in the mesh's space,
      // and which bone carries it.
      const auto& own = skin->Bones();
      // Both lists follow the order of the bones, so entry i describes bone i, and a parent's
      // number can later serve as an index into the palette.
      std::vector<glm::vec3> joints;
      std::vector<int> parents;
      for (const auto& bone : own) {
        // Has to be read before Follow and the run below, while the bones still stand at rest.
        joints.push_back(skin->GetTransform().InverseTransformPoint(bone->GetTransform().Position()));
        const auto parent = std::find_if(own.begin(), own.end(), [&](const auto& other) {
          return &other->GetTransform() == bone->GetTransform().Parent();
        });
        // A bone whose parent is not among the body's bones gets -1, as at the top of the
        // skeleton, and is skipped in the comparison because nothing in the palette carries it.
        parents.push_back(parent == own.end() ? -1 : static_cast<int>(parent - own.begin()));
      }
      copy.GetComponent<ScanTarget>()->Follow(passenger);
      // Passenger and body get the same value, so both are asked to make the same turn.
      for (Platform::GameObject* standing : {&passenger, &copy})
        standing->GetComponent<Platform::Animator>()->SetFloat("Turn", 1.0f);
      engine.Run(50);
      const glm::mat4 drawn = skin->GetTransform().LocalToWorldMatrix();
      // Taken after the run, so it holds the pose reached at its end, as does the transform above.
      const auto palette = skin->BonePalette();
      int carried = 0;
      for (size_t i = 0; i < joints.size(); ++i) {
        if (parents[i] < 0) continue;
        // Takes the joint's resting place in the mesh, moves it with the parent bone's matrix and
        // then brings it into the world. Using the parent tests the length and direction of the
        // limb, because a wrong build would put its far end off the joint.
        const glm::vec3 at = drawn * palette[static_cast<size_t>(parents[i])] * glm::vec4(joints[i], 1.0f);
        // The bones are asked for again here, after Follow, while the resting places come from the
        // lists saved before it.
        const Platform::GameObject& target = *skin->Bones()[i];
        EXPECT_LT(glm::distance(at, target.GetTransform().Position()), 0.003f)
            << body->name << " on " << person->name << ": " << target.Name();
        ++carried;
      }
      // Skipped bones check nothing, so this count keeps a body with few linked joints from
      // passing almost untested.
      EXPECT_GE(carried, 16) << body->name;
      // Each pair is removed before the next is made, so later runs do not carry it along; the
      // body goes before the passenger it follows.
      world.Destroy(copy);
      world.Destroy(passenger);
    }
  }
}

struct Level {
  int env, loop;
};

// Every level of every environment: per place, both sexes' sets agree on whether they carry something
// restricted, and each level has a clean and a restricted passenger, all under one restricted list.
TEST_F(ScanContent, EveryLevelMixesCleanAndRestrictedPassengersUnderOneList) {
  // The table is indexed by environment, then by variant; SetFor also takes the sex and the place
  // in the level.
  const auto& table = Config().itemSetsFactorySettings;
  const int places = Config().gameSettings.charactersPerLevel;
  ASSERT_EQ(table.environments.size(), 3u);
  // Asks a real copy for its verdict instead of reading the record. The copy is created without a
  // parent, so nothing above it keeps the set from waking and deciding.
  auto restricted = [&](const CharItemSetPrefab& prefab) {
    return world.Instantiate(*prefab.source).GetComponent<CharItemSet>()->Restricted();
  };
  // Keeps the order of the entries, so two lists that hold the same names in a different order
  // count as different.
  auto names = [](const CharItemSetPrefab& prefab) {
    std::vector<std::string> listed;
    for (const auto& item : prefab.restrictedItems) listed.push_back(item.name);
    return listed;
  };
  for (int env = 0; env < 3; ++env) {
    ASSERT_EQ(table.environments[env].variants.size(), 4u);
    for (int loop = 0; loop < 4; ++loop) {
      // Can hold only false and true, so a size of 2 means that the level has at least one clean
      // and one restricted passenger.
      std::set<bool> kinds;
      // The list of the first male place serves as the reference for all places and both sexes of
      // this level.
      const auto list = names(table.SetFor(env, loop, true, 0));
      EXPECT_EQ(list.size(), 3u);
      for (int place = 0; place < places; ++place) {
        const bool male = restricted(table.SetFor(env, loop, true, place));
        // Compares the woman's set with the man's at the same place, so the verdict cannot depend
        // on which sex is drawn.
        EXPECT_EQ(restricted(table.SetFor(env, loop, false, place)), male) << env << "/" << loop << "/" << place;
        kinds.insert(male);
        for (bool sex : {true, false}) EXPECT_EQ(names(table.SetFor(env, loop, sex, place)), list);
      }
      EXPECT_EQ(kinds.size(), 2u) << "environment " << env << ", loop " << loop;
    }
  }
}

// Whether the detector, with the camera anywhere in its drag box and looking level along the lane at the
// inspection point, can touch the item's collider.
bool Reachable(Platform::GameObject& camera, const Tarvello::Components::CameraController::Settings& box,
               glm::vec3 inspectionPoint, const ScanTargetItem& item) {
  const glm::vec3 at = item.GetTransform().Position();
  // The limits of the drag box are offsets from the inspection position of the camera, so they are
  // added to it to get world coordinates.
  const glm::vec3 low = box.lookupPos + box.min;
  const glm::vec3 high = box.lookupPos + box.max;
  // Puts the camera as close to the item as the box allows, sideways and in height: an item at x
  // 0.9 with a limit of 0.5 puts it at 0.5, and the detector's own volume has to bridge the rest.
  // The depth stays fixed.
  const glm::vec3 place(std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y), box.lookupPos.z);
  camera.GetTransform().SetPosition(place);
  // The target shares the camera's x and y, so the view stays level; aiming at the item itself
  // would tilt the detector and change what it reaches.
  camera.GetTransform().LookAt({place.x, place.y, inspectionPoint.z});
  // The detector sits below the camera in the tree, so it has already moved with the two calls
  // above.
  const auto* detector = camera.GetComponentInChildren<Tarvello::Characters::Detector>(true);
  const auto* volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
  return volume->WorldShape().Overlaps(item.GetGameObject().GetComponent<Platform::BoxCollider>()->WorldShape());
}

// Goes through each environment, loop, sex and place, on the body of that sex and on the skeleton,
// at four headings a quarter turn apart.
TEST_F(ScanContent, RestrictedItemsLieWhereTheDetectorCanReachThemHoweverThePassengerIsTurned) {
  const auto& table = Config().itemSetsFactorySettings;
  const auto& bodies = Config().scanTargetServiceSettings;
  // One camera serves all checks, because Reachable places and aims it anew each time.
  Platform::GameObject& camera = world.Instantiate(*content->Library().Template("PassengerCamera"));
  int checked = 0;
  for (int env = 0; env < 3; ++env)
    for (int loop = 0; loop < 4; ++loop)
      for (bool male : {true, false})
        for (int place = 0; place < Config().gameSettings.charactersPerLevel; ++place)
          for (const auto& body : {male ? bodies.malePrefab : bodies.femalePrefab, bodies.skeleton}) {
            Platform::GameObject& copy = world.Instantiate(*body);
            // The set hangs under the body, so moving and turning the body carries the items
            // along.
            Platform::GameObject& set =
                world.Instantiate(*table.SetFor(env, loop, male, place).source, &copy.GetTransform());
            copy.GetTransform().SetPosition(Config().gameSettings.lookupPoint);
            for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
              copy.GetTransform().SetLocalEulerAngles({0.0f, heading, 0.0f});
              // Each switched-on item of the set is checked, whether or not its name is on the
              // restricted list.
              for (const auto& item : set.GetComponent<CharItemSet>()->ActiveItems()) {
                EXPECT_TRUE(Reachable(camera, Config().cameraSettings, Config().gameSettings.lookupPoint, *item))
                    << item->GetGameObject().Name() << " of " << set.Name() << " on " << body->name << " at "
                    << heading;
                ++checked;
              }
            }
            world.Destroy(copy);
          }
  // The checks sit inside loops, so sets without items would pass in silence if nothing were
  // counted.
  EXPECT_GT(checked, 0);
}

// Breaks a copy of the content and runs the real program on it, so the exit code and the error
// text are tested as a caller sees them.
TEST(ScanContentCheck, AMissingItemSetStopsTheContentCheckWithItsFileAndPath) {
  PlatformTests::TempFolder folder;
  const std::filesystem::path root = folder / "content";
  std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
  const std::filesystem::path table = root / "records" / "ScanTargetItemSetsFactorySettings.json";
  std::stringstream text;
  text << std::ifstream(table).rdbuf();
  std::string json = text.str();
  // Includes the comma before the entry and the closing bracket after it, so the list becomes one
  // shorter and the JSON stays well formed.
  const std::string entry = ", \"Club2Male2\"]";
  // Stops the test if the shipped table no longer holds this text, since there would be nothing to
  // remove.
  ASSERT_NE(json.find(entry), std::string::npos);
  json.replace(json.find(entry), entry.size(), "]");
  // The temporary stream is closed when the statement ends, so the program started below finds the
  // complete file.
  std::ofstream(table) << json;

  BinaryRun run({"--check-content", "--content", root.string()}, folder.Path());
  EXPECT_EQ(run.Wait(), 2);
  // The indices in the path count from 0, so this is the second environment's third variant. The
  // text may stand anywhere in the error output.
  EXPECT_NE(run.Stderr().find("content/records/ScanTargetItemSetsFactorySettings.json: "
                              "/ScanTargetItemSetsFactorySettings/environments/1/variants/2/male: needs 3 entries"),
            std::string::npos)
      << run.Stderr();
}

}  // namespace
