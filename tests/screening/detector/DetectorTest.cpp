// The detector: which item it notes, when it beeps, and the flash that always gives items their materials back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "screening/ScreeningScene.h"
#include "screening/detector/Detector.h"

namespace {

using Tarvello::Characters::Detector;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;

// Moves items in and out of a trigger box at the origin and checks what the detector notes, when
// it beeps and how it flashes. An item is created far away, and a move takes effect for the
// detector only at a later physics step, so tests call Settle after moving. Beeps are counted as
// plays of the "scanner" sound. The flash tests derive from the same fixture with longer frames
// and compare whole material lists.
constexpr glm::vec3 Inside{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 Away{0.0f, 50.0f, 0.0f};

struct DetectorTest : ::testing::Test {
  explicit DetectorTest(double frameSeconds = 1.0 / 60.0) : scene(frameSeconds) {
    Platform::GameObject& object = scene.Object("Detector");
    object.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
    detector = &object.AddComponent<Detector>();
    // The material is set before the object is activated, so the detector has it from its first
    // active moment.
    detector->HighlightedMaterial = highlight;
    scene.Activate(object);
  }

  ScanTargetItem& Item(const char* name, ScanItemType type) {
    Platform::GameObject& object = scene.world.CreateGameObject(name);
    // Moved away before the collider is added. A new object stands at the origin, which is Inside,
    // and could otherwise count as an entry.
    object.GetTransform().SetPosition(Away);
    object.AddComponent<Platform::BoxCollider>().SetSize(glm::vec3(0.2f));
    auto& item = object.AddComponent<ScanTargetItem>();
    item.itemType = type;
    return item;
  }
  // Changes only the transform; the detector learns of it at the next physics step.
  static void Move(ScanTargetItem& item, glm::vec3 to) { item.GetTransform().SetPosition(to); }
  // Long enough for at least one physics step.
  void Settle() { scene.Step(3); }

  ScreeningTests::ScreeningScene scene;
  std::shared_ptr<Platform::Material> highlight = std::make_shared<Platform::Material>("HighlightedMaterial");
  Detector* detector = nullptr;
};

TEST_F(DetectorTest, OnlyRestrictedItemsBecomeCurrentButEverythingBeeps) {
  ScanTargetItem& phone = Item("Phone", ScanItemType::Allowed);
  ScanTargetItem& bottle = Item("Bottle", ScanItemType::Unwanted);
  scene.Step(100);  // past the first beep's wait
  Move(phone, Inside);
  Move(bottle, Inside);
  Settle();
  EXPECT_EQ(detector->CurrentItem(), nullptr);
  // Two items came in together but only one beep sounds, because both fall within one waiting
  // interval.
  EXPECT_EQ(scene.Plays("scanner"), 1);
}

TEST_F(DetectorTest, TheLastRestrictedItemInIsCurrentUntilItLeaves) {
  ScanTargetItem& knife = Item("Knife", ScanItemType::Restricted);
  ScanTargetItem& pistol = Item("Pistol", ScanItemType::Restricted);
  ScanTargetItem& keys = Item("Keys", ScanItemType::Allowed);
  Move(knife, Inside);
  // Settling between the two moves fixes the order of entry: the knife first, the pistol after it.
  Settle();
  Move(pistol, Inside);
  Move(keys, Inside);
  Settle();
  EXPECT_EQ(detector->CurrentItem(), &pistol);

  Move(keys, Away);
  Settle();
  EXPECT_EQ(detector->CurrentItem(), &pistol) << "a non-restricted item leaving changes nothing";

  Move(pistol, Away);
  Settle();
  // Only the latest entry is remembered, with no list of earlier ones to fall back on.
  EXPECT_EQ(detector->CurrentItem(), nullptr) << "the knife is still inside but entered earlier";
  scene.Step(30);
  EXPECT_EQ(detector->CurrentItem(), nullptr) << "staying inside does not make it current again";

  // The knife has to leave and come in again, because only an entry makes an item current.
  Move(knife, Away);
  Settle();
  Move(knife, Inside);
  Settle();
  EXPECT_EQ(detector->CurrentItem(), &knife);
}

TEST_F(DetectorTest, ADestroyedItemReadsAsNone) {
  ScanTargetItem& knife = Item("Knife", ScanItemType::Restricted);
  Move(knife, Inside);
  Settle();
  ASSERT_EQ(detector->CurrentItem(), &knife);
  scene.world.Destroy(knife.GetGameObject());
  // Read with no frame in between, so the detector must notice the destroyed item by itself and
  // not wait for an exit event.
  EXPECT_EQ(detector->CurrentItem(), nullptr);
  Settle();
  EXPECT_EQ(detector->CurrentItem(), nullptr);
}

TEST_F(DetectorTest, BeepsAtMostEveryOneAndAHalfSecondsWhileAnythingIsInside) {
  ScanTargetItem& keys = Item("Keys", ScanItemType::Allowed);
  Move(keys, Inside);
  std::vector<double> beeps;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    // The play count is compared around each single frame, which ties each beep to the time of its
    // frame.
    const int before = scene.Plays("scanner");
    scene.Step();
    if (scene.Plays("scanner") > before) beeps.push_back(scene.Now());
  }
  // The loop covers 5 s, so the fourth beep, due at 6.0 s, falls outside it.
  ASSERT_EQ(beeps.size(), 3u) << "at 1.5, 3.0 and 4.5 s";
  for (size_t i = 0; i < beeps.size(); ++i)
    EXPECT_NEAR(beeps[i], 1.5 * static_cast<double>(i + 1), 1.0 / 60.0 + 1e-9) << "beep " << i;

  // Outside for longer than the interval: the next entry beeps on its first physics step.
  Move(keys, Away);
  // 120 frames are 2 s, more than the 1.5 s interval.
  scene.Step(120);
  const int before = scene.Plays("scanner");
  Move(keys, Inside);
  scene.Step(2);
  EXPECT_EQ(scene.Plays("scanner"), before + 1);
}

// Frames of 0.05 s divide the flash's 0.1 s steps exactly.
struct DetectorFlashTest : DetectorTest {
  DetectorFlashTest() : DetectorTest(0.05) {}

  // Builds a restricted knife with three child renderers: one slot, two slots with different
  // materials, and a skinned one. It returns with the knife already current, so HighlightItem has
  // something to flash.
  ScanTargetItem& Knife() {
    ScanTargetItem& knife = Item("Knife", ScanItemType::Restricted);
    Platform::Transform& t = knife.GetTransform();
    blade = &scene.world.CreateGameObject("Blade", &t).AddComponent<Platform::MeshRenderer>();
    blade->SetSharedMaterial(steel);
    handle = &scene.world.CreateGameObject("Handle", &t).AddComponent<Platform::MeshRenderer>();
    handle->SetSharedMaterials({wood, steel});
    glove = &scene.world.CreateGameObject("Glove", &t).AddComponent<Platform::SkinnedMeshRenderer>();
    glove->SetSharedMaterial(wood);
    Move(knife, Inside);
    Settle();
    return knife;
  }
  // A renderer of several slots (a model's mesh of metal and plastic parts) flashes in all of them.
  bool Flashed() const {
    // Lists are compared whole, so the handle must keep its two slots and show the highlight in
    // both.
    return blade->SharedMaterials() == Platform::Renderer::MaterialList{highlight} &&
           handle->SharedMaterials() == Platform::Renderer::MaterialList{highlight, highlight};
  }
  // The order counts too: the handle must get wood and steel back in their own slots. When only
  // some renderers are flashed, both this and Flashed are false.
  bool Own() const {
    return blade->SharedMaterials() == Platform::Renderer::MaterialList{steel} &&
           handle->SharedMaterials() == Platform::Renderer::MaterialList{wood, steel};
  }

  std::shared_ptr<Platform::Material> steel = std::make_shared<Platform::Material>("Steel");
  std::shared_ptr<Platform::Material> wood = std::make_shared<Platform::Material>("Wood");
  Platform::MeshRenderer* blade = nullptr;
  Platform::MeshRenderer* handle = nullptr;
  Platform::SkinnedMeshRenderer* glove = nullptr;
};

TEST_F(DetectorFlashTest, FiveFlashesInOneSecondThenEachRendererHasItsOwnMaterials) {
  Knife();
  detector->HighlightItem();
  const double start = scene.Now();
  // The first sample is taken before any frame runs, so the highlight must show as soon as
  // HighlightItem returns. It also makes the look back at the previous sample valid in the first
  // round.
  std::vector<bool> shown{Flashed()};
  double restored = 0.0;
  while (scene.Now() - start < 1.5) {
    scene.Step();
    shown.push_back(Flashed());
    // Overwritten at each change from highlighted to plain, so it ends up holding the time of the
    // last one.
    if (!Flashed() && shown[shown.size() - 2]) restored = scene.Now();
    EXPECT_TRUE(Flashed() || Own()) << "at " << scene.Now() - start;
    EXPECT_EQ(glove->SharedMaterial(), wood) << "skinned renderers are not flashed";
  }
  // Two frames of 0.05 s per half of a flash.
  const std::vector<bool> expected = {true, true, false, false};
  // Sample i lies at i * 0.05 s. Five rounds of four samples make 1 s; the last highlighted ones
  // are 16 and 17, so sample 18, at 0.9 s, is plain again.
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(shown[i], expected[i % 4]) << "frame " << i;
  EXPECT_NEAR(restored - start, 0.9, 1e-6) << "the last highlight ends at 0.9 s";
  for (size_t i = 20; i < shown.size(); ++i) EXPECT_FALSE(shown[i]);
  EXPECT_TRUE(Own());
}

TEST_F(DetectorFlashTest, HidingTheDetectorMidFlashGivesTheMaterialsBack) {
  Knife();
  detector->HighlightItem();
  ASSERT_TRUE(Flashed());
  detector->Show(false);
  // Checked without a frame in between: hiding restores the materials itself. The 1.5 s that
  // follow outlast a whole flash and show that it does not resume.
  EXPECT_TRUE(Own());
  scene.Step(30);
  EXPECT_TRUE(Own());
}

TEST_F(DetectorFlashTest, AFlashStaysOnItsItemAndSurvivesTheItemsDestruction) {
  ScanTargetItem& knife = Knife();
  detector->HighlightItem();
  Move(knife, Away);
  Settle();
  ASSERT_EQ(detector->CurrentItem(), nullptr);
  // The flash follows the item it started on, not the current one. Either phase is accepted, as
  // long as all slots agree.
  EXPECT_TRUE(Flashed() || Own());
  // This frees the blade and handle too, so Flashed and Own must not be called from here on.
  scene.world.Destroy(knife.GetGameObject());
  scene.Step(30);  // the flash goes on without touching the freed renderers
  EXPECT_EQ(detector->CurrentItem(), nullptr);
}

}  // namespace
