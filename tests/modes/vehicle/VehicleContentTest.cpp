// The shipped vehicle scene: camera clips that report their ends and meet at the three places, a load
// catalogue that mixes clean and restricted cars with things hidden in the trunk, the door and the engine bay,
// and car bodies that hold every load and keep clear of the camera with their parts open.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vector_relational.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "modes/baggage/ItemSet.h"
#include "modes/vehicle/CarController.h"
#include "modes/vehicle/CarsLookupController.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace {

using Platform::AnimationClip;
using Platform::AnimatorController;

struct VehicleContent : ::testing::Test {
  static void SetUpTestSuite() { content = std::make_unique<Tarvello::GameContent>(CHECKPOINT_TEST_CONTENT); }
  static void TearDownTestSuite() { content.reset(); }

  static const AnimatorController& CameraClips() {
    return *content->Library().Assets().Get<AnimatorController>("InspectionCamera");
  }
  static const AnimatorController::State& State(const std::string& name) {
    const AnimatorController& c = CameraClips();
    return c.states[static_cast<size_t>(c.FindState(name))];
  }
  // The scene's catalogue of loads, read off a copy of the scene that never wakes.
  static std::vector<Platform::TemplateRef> Loads() {
    Platform::World world;
    for (Platform::Template root : content->Library().Scene("VehicleInspection")) {
      root.active = false;
      auto* level = world.Instantiate(root).GetComponentInChildren<Tarvello::CarsLookupController>(true);
      if (level) return level->itemSetPrefabs;
    }
    return {};
  }

  static inline std::unique_ptr<Tarvello::GameContent> content;
};

struct Pose {
  glm::vec3 position;
  glm::quat rotation;
};

Pose PoseAt(const AnimationClip& clip, float time) {
  Pose pose{};
  for (const AnimationClip::Curve& curve : clip.curves) {
    if (curve.property == AnimationClip::Property::LocalPosition) pose.position = curve.Evaluate(time);
    if (curve.property == AnimationClip::Property::LocalEulerAngles)
      pose.rotation = Platform::Transform::FromEuler(curve.Evaluate(time));
  }
  return pose;
}

bool Same(const Pose& a, const Pose& b) {
  return glm::distance(a.position, b.position) < 1e-4f && std::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - 1e-6f;
}

TEST_F(VehicleContent, EveryCameraClipButPassReportsItsEnd) {
  for (const char* name :
       {"Intro", "TrunkToDoor", "DoorToHood", "HoodToDoor", "DoorToTrunk", "HoodToTrunk", "TrunkToHood"}) {
    const AnimationClip& clip = State(name).clip;
    ASSERT_FALSE(clip.events.empty()) << name;
    EXPECT_EQ(clip.events.back().function, "OnAnimCompleted") << name;
    EXPECT_FLOAT_EQ(clip.events.back().time, clip.duration) << name;
  }
  EXPECT_TRUE(State("Pass").clip.events.empty()) << "the car is still leaving when it ends";
}

TEST_F(VehicleContent, EachTriggerPlaysItsClipAndTheMovesMeetAtTheThreePlaces) {
  const AnimatorController& clips = CameraClips();
  for (const char* trigger :
       {"Intro", "TrunkToDoor", "DoorToHood", "HoodToDoor", "DoorToTrunk", "Pass", "HoodToTrunk", "TrunkToHood"}) {
    bool found = false;
    for (const auto& t : clips.transitions)
      found = found || (t.from.empty() && t.trigger == trigger && t.to == trigger);
    EXPECT_TRUE(found) << "from any state: a verdict cuts a move short";
  }
  // Where each place is, from the moves that arrive there; every move leaves from where it says.
  const std::map<std::string, Pose> places{
      {"Door", PoseAt(State("Intro").clip, State("Intro").clip.duration)},
      {"Trunk", PoseAt(State("DoorToTrunk").clip, State("DoorToTrunk").clip.duration)},
      {"Hood", PoseAt(State("DoorToHood").clip, State("DoorToHood").clip.duration)},
  };
  for (const char* move : {"TrunkToDoor", "DoorToHood", "HoodToDoor", "DoorToTrunk", "HoodToTrunk", "TrunkToHood"}) {
    const std::string name = move;
    const size_t to = name.find("To");
    const AnimationClip& clip = State(name).clip;
    EXPECT_TRUE(Same(PoseAt(clip, 0.0f), places.at(name.substr(0, to)))) << name << " starts elsewhere";
    EXPECT_TRUE(Same(PoseAt(clip, clip.duration), places.at(name.substr(to + 2)))) << name << " ends elsewhere";
  }
  // A new car is met from where the camera watched the last one leave. On the way there the camera turns to
  // the leaving car by itself, so the clip keys its position only.
  const AnimationClip& pass = State("Pass").clip;
  EXPECT_LT(glm::distance(PoseAt(pass, pass.duration).position, PoseAt(State("Intro").clip, 0.0f).position), 1e-4f);
  for (const AnimationClip::Curve& curve : pass.curves)
    EXPECT_EQ(curve.property, AnimationClip::Property::LocalPosition);
}

TEST_F(VehicleContent, TheLoadsMixCleanAndRestrictedCarsWithHidingPlacesAllRoundTheCar) {
  const std::vector<Platform::TemplateRef> loads = Loads();
  ASSERT_GE(loads.size(), 8u);
  std::vector<bool> restricted;
  std::map<std::string, int> hidingPlaces;  // where the listed items are
  Platform::World world;                    // a copy of each load, switched on, as a car gets it
  for (const Platform::TemplateRef& load : loads) {
    auto& set = *world.Instantiate(*load).GetComponent<Tarvello::ItemSet>();
    set.Init();
    EXPECT_FALSE(set.restrictedItems.empty()) << load->name << ": the clipboard shows the list";
    restricted.push_back(set.Restricted());
    for (auto* item : set.GetGameObject().GetComponentsInChildren<Tarvello::Characters::ScanTargetItem>())
      for (const auto& entry : set.restrictedItems)
        if (item->GetGameObject().Name().find(entry.name) != std::string::npos) {
          const glm::vec3 p = item->GetTransform().LocalPosition();
          ++hidingPlaces[p.z > 1.0f ? "trunk" : p.z < -1.0f ? "hood" : "door"];
        }
  }
  // Any three consecutive loads (a level, wrapping round the catalogue) hold both kinds.
  for (size_t first = 0; first < restricted.size(); ++first) {
    int count = 0;
    for (size_t k = 0; k < 3; ++k) count += restricted[(first + k) % restricted.size()];
    EXPECT_TRUE(count == 1 || count == 2) << "level starting at load " << first;
  }
  EXPECT_GT(hidingPlaces["trunk"], 0);
  EXPECT_GT(hidingPlaces["door"], 0);
  EXPECT_GT(hidingPlaces["hood"], 0);
}

// A box in the rig's space: every vertex of the meshes under `root` whose object name passes `keep`.
struct Box {
  glm::vec3 low{1e9f};
  glm::vec3 high{-1e9f};
  void Add(const glm::vec3& p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  bool Holds(const glm::vec3& p) const {
    return glm::all(glm::lessThanEqual(low, p)) && glm::all(glm::lessThanEqual(p, high));
  }
  // How far a point is from the box, 0 inside it.
  float Gap(const glm::vec3& p) const { return glm::length(glm::max(glm::max(low - p, p - high), glm::vec3(0.0f))); }
};

template <class Keep>
Box MeshBox(const Platform::GameObject& root, Keep keep) {
  Box box;
  for (auto* renderer : root.GetComponentsInChildren<Platform::MeshRenderer>(true)) {
    if (!renderer->ModelMesh() || !keep(renderer->GetGameObject().Name())) continue;
    const glm::mat4 toRig = renderer->GetTransform().LocalToWorldMatrix();
    for (const glm::vec3& p : renderer->ModelMesh()->positions) box.Add(glm::vec3(toRig * glm::vec4(p, 1.0f)));
  }
  return box;
}

TEST_F(VehicleContent, EveryBodyHoldsEveryLoadAndStaysClearOfTheCameraWithThePartItShowsOpen) {
  Platform::World world;
  Platform::Template rigTemplate = *content->Library().Template("CarRig");
  rigTemplate.active = false;  // the parts are posed by hand here, not by the rig's clips
  Platform::GameObject& rig = world.Instantiate(rigTemplate);
  const auto& carClips = *content->Library().Assets().Get<AnimatorController>("Car");
  const auto stateClip = [&](const char* name) -> const AnimationClip& {
    return carClips.states[static_cast<size_t>(carClips.FindState(name))].clip;
  };
  // Each camera place, the state its arrival opens, and the axes a drag moves the camera along there.
  struct Place {
    const char* arrivingMove;
    const char* openState;
    glm::vec3 dragAxes;
  };
  const std::vector<Place> places{{"DoorToTrunk", "TrunkOpen", {1, 1, 0}},
                                  {"TrunkToDoor", "DoorOpen", {0, 1, 1}},
                                  {"DoorToHood", "HoodOpen", {1, 1, 0}}};
  Platform::Template cameraTemplate = *content->Library().Template("InspectionCamera");
  cameraTemplate.active = false;
  const auto& camera = *world.Instantiate(cameraTemplate).GetComponent<Tarvello::CarLookupCameraController>();
  const std::vector<Platform::TemplateRef> loads = Loads();
  ASSERT_GE(rig.GetComponent<Tarvello::CarController>()->bodies.size(), 3u);

  for (const auto& body : rig.GetComponent<Tarvello::CarController>()->bodies) {
    const std::string style = body->Name();
    // Every item of every load sits inside the closed body (its tub and windows).
    const Box shell = MeshBox(*body, [](const std::string& name) { return name == "Tub" || name == "Glass"; });
    for (const Platform::TemplateRef& load : loads)
      for (const auto& item : load->children)
        EXPECT_TRUE(shell.Holds(item.position)) << style << ": " << load->name << "/" << item.name << " sticks out";

    for (const Place& place : places) {
      // The opened part at the end of its clip; the others shut.
      for (const AnimationClip::Curve& curve : stateClip(place.openState).curves) {
        if (curve.property != AnimationClip::Property::LocalEulerAngles) continue;
        if (curve.path.rfind("Body/" + style + "/", 0) != 0) continue;
        rig.GetTransform().Find(curve.path)->SetLocalEulerAngles(curve.Evaluate(stateClip(place.openState).duration));
      }
      const Box car = MeshBox(*body, [](const std::string&) { return true; });
      const AnimationClip& move = State(place.arrivingMove).clip;
      const glm::vec3 at = PoseAt(move, move.duration).position;
      // The corners of the drag range at the place, along the axes the drag moves there.
      for (int corner = 0; corner < 4; ++corner) {
        glm::vec3 offset(0.0f);
        int bit = 0;
        for (int axis = 0; axis < 3; ++axis)
          if (place.dragAxes[axis] != 0.0f)
            offset[axis] = ((corner >> bit++) & 1) ? camera.max[axis] : camera.min[axis];
        EXPECT_GT(car.Gap(at + offset), 0.5f)
            << style << " open for " << place.openState << ": the camera comes within " << car.Gap(at + offset)
            << " m of the body";
      }
    }
  }
}

}  // namespace
