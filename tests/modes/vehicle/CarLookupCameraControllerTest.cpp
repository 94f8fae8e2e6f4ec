// The inspection camera: its move ring and arrival events, the drag axes and bounds per place, the haptic tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modes/vehicle/CarLookupCameraController.h"
#include "platform/animation/Animator.h"
#include "screening/ScreeningScene.h"

namespace {

using Tarvello::CarLookupCameraController;
using Place = CarLookupCameraController::LookupCameraPlace;

// A hand-driven input source: the tests set the fields and the camera reads them back when the
// scene steps, so a change takes effect at the next Step and not at once.
struct Pointer : Tarvello::Services::IInputSource {
  bool enabled = false;
  glm::vec2 position{0.0f};
  bool pressed = false;
  bool held = false;
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override { enabled = e; }
  glm::vec2 InputPosition() const override { return position; }
  // This camera drags in window pixels: the reference point stays put, so reading it would move nothing.
  glm::vec2 ReferenceInputPosition() const override { return glm::vec2(0.0f); }
  bool StartDragCamera() const override { return pressed; }
  bool DragCamera() const override { return held; }
};

// Each name serves as trigger, clip and state name together, so the animator's current state tells
// which trigger the camera pulled.
constexpr const char* Clips[] = {"Intro",       "TrunkToDoor", "DoorToHood",  "HoodToDoor",
                                 "DoorToTrunk", "Pass",        "HoodToTrunk", "TrunkToHood"};

// A state per clip trigger, each a quarter second long; every clip but "Pass" reports its end.
std::shared_ptr<const Platform::AnimatorController> CameraClips() {
  using C = Platform::AnimatorController;
  auto c = std::make_shared<C>();
  c->name = "InspectionCamera";
  c->states.push_back({"Rest", {}, 1.0f, ""});
  for (std::string clip : Clips) {
    c->parameters.push_back({clip, C::ParameterType::Trigger, 0.0f});
    c->transitions.push_back({"", clip, clip, {}});
    Platform::AnimationClip animation;
    animation.duration = 0.25f;
    // The event sits at 0.25 s, the clip's very end, and is what the camera hears as an arrival.
    // "Pass" gets none, so it finishes silently.
    if (clip != "Pass") animation.events.push_back({0.25f, "OnAnimCompleted"});
    c->states.push_back({clip, animation, 1.0f, "Rest"});
  }
  return c;
}

struct InspectionCamera : ::testing::Test {
  InspectionCamera() {
    // Bound before the camera is added and activated, so the source is already in the container
    // when the camera needs it.
    scene.container.BindInstance<Tarvello::Services::IInputSource>(pointer);
    Platform::GameObject& object = scene.Object("Camera");
    animator = &object.AddComponent<Platform::Animator>();
    animator->SetController(CameraClips());
    camera = &object.AddComponent<CarLookupCameraController>();
    // The bounds are offsets from the resting position, not world coordinates: with a rest at z =
    // 3 and a max.z of 0.3, a drag stops at 3.3.
    camera->min = {-0.5f, -0.2f, -0.3f};
    camera->max = {0.5f, 0.4f, 0.3f};
    camera->AnimCompleted.Subscribe([this](Place prev, Place current) { arrivals.emplace_back(prev, current); });
    scene.Activate(object);
    scene.Step();
  }
  // Runs a clip to its end.
  void Play() { scene.Step(20); }
  glm::vec3 Position() const { return camera->GetTransform().Position(); }
  // The position has to be set before UpdateInitialPos, which makes the current position the
  // centre that drags are bounded around. Enabling the pointer also stops the animator at the next
  // step.
  void RestAt(Place place, glm::vec3 at) {
    camera->GetTransform().SetPosition(at);
    camera->UpdateInitialPos(place);
    pointer.enabled = true;
  }
  // The press flag lasts a single frame while the hold goes on. That frame fixes where the drag
  // starts and moves nothing, so later offsets count from this point.
  void Press(glm::vec2 at) {
    pointer.pressed = pointer.held = true;
    pointer.position = at;
    scene.Step();
    pointer.pressed = false;
  }
  // However far the pointer jumps, the whole distance is one frame's drag, which is what the bound
  // and haptic tests rely on.
  void DragTo(glm::vec2 to) {
    pointer.position = to;
    scene.Step();
  }

  ScreeningTests::ScreeningScene scene;
  Pointer pointer;
  Platform::Animator* animator = nullptr;
  CarLookupCameraController* camera = nullptr;
  std::vector<std::pair<Place, Place>> arrivals;
};

TEST_F(InspectionCamera, TheIntroArrivesAtTheDoorFromWhereTheLastMoveStarted) {
  EXPECT_EQ(camera->CurrentPlace(), Place::Trunk);
  camera->PlayIntro();
  EXPECT_EQ(camera->CurrentPlace(), Place::Door) << "the place changes when the clip is triggered";
  Play();
  camera->MoveNext();
  Play();
  camera->PlayIntro();
  Play();
  using P = std::pair<Place, Place>;
  // The second intro starts from the hood but reports the door as the previous place. An intro
  // changes the current place and leaves the previous one as the last move set it, here the door
  // that MoveNext left.
  EXPECT_EQ(arrivals,
            (std::vector<P>{{Place::Trunk, Place::Door}, {Place::Door, Place::Hood}, {Place::Door, Place::Door}}));
}

TEST_F(InspectionCamera, ThreeMovesEitherWayGoRoundTheRingToTheDoorAgain) {
  using P = std::pair<Place, Place>;
  struct Case {
    // A plain function pointer: GCC 12's alignment sanitizer misreads calls through member pointers here.
    void (*move)(CarLookupCameraController&);
    std::vector<std::string> clips;
    std::vector<P> arrivals;
  };
  const Case cases[] = {
      {[](CarLookupCameraController& c) { c.MoveNext(); },
       {"DoorToHood", "HoodToTrunk", "TrunkToDoor"},
       {{Place::Door, Place::Hood}, {Place::Hood, Place::Trunk}, {Place::Trunk, Place::Door}}},
      {[](CarLookupCameraController& c) { c.MovePrev(); },
       {"DoorToTrunk", "TrunkToHood", "HoodToDoor"},
       {{Place::Door, Place::Trunk}, {Place::Trunk, Place::Hood}, {Place::Hood, Place::Door}}},
  };
  camera->PlayIntro();
  Play();
  for (const Case& c : cases) {
    // Drops the arrivals of the intro or of the case before. Both rounds end at the door, so the
    // second case can start without a new intro.
    arrivals.clear();
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
      c.move(*camera);
      // One frame lets the animator take the trigger, so the state name can be read while the clip
      // runs. Play then carries it to its end and the arrival.
      scene.Step();
      played.emplace_back(animator->CurrentStateName());
      Play();
    }
    EXPECT_EQ(camera->CurrentPlace(), Place::Door);
    EXPECT_EQ(played, c.clips);
    EXPECT_EQ(arrivals, c.arrivals);
  }
}

TEST_F(InspectionCamera, ThePassClipReportsNoArrivalAndKeepsThePlaces) {
  camera->PlayIntro();
  Play();
  arrivals.clear();
  camera->PlayPass();
  scene.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Pass");
  // Runs as long as for the other clips, so the empty list means that no arrival was reported, not
  // that the clip was still going.
  Play();
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(camera->CurrentPlace(), Place::Door);
}

TEST_F(InspectionCamera, TheAnimatorRunsExactlyWhileTheDragIsOff) {
  pointer.enabled = true;
  // The camera follows the enabled flag when it updates, so each change needs a frame before the
  // animator shows it.
  scene.Step();
  EXPECT_FALSE(animator->Enabled());
  pointer.enabled = false;
  scene.Step();
  EXPECT_TRUE(animator->Enabled());
}

// Screen x across, screen y up: each place moves along the car's side it looks at.
TEST_F(InspectionCamera, EachPlaceDragsAlongItsOwnAxes) {
  // A pixel is worth 0.001 units, so 100 px give 0.1 and 50 px give 0.05. Trunk and hood are
  // viewed from opposite ends of the car, which flips the sign of x; the door view slides along z
  // instead.
  struct Case {
    Place place;
    glm::vec3 offset;  // for 100 px right and 50 px up
  };
  const Case cases[] = {
      {Place::Trunk, {-0.1f, 0.05f, 0.0f}},
      {Place::Door, {0.0f, 0.05f, -0.1f}},
      {Place::Hood, {0.1f, 0.05f, 0.0f}},
  };
  const glm::vec3 centre(1.0f, 1.2f, 3.0f);
  for (const Case& c : cases) {
    RestAt(c.place, centre);
    Press({500.0f, 500.0f});
    DragTo({600.0f, 550.0f});
    const glm::vec3 moved = Position() - centre;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(moved[axis], c.offset[axis], 1e-5f) << static_cast<int>(c.place);
    // Without a released frame the next case would begin while the last drag was still held.
    pointer.held = false;
    scene.Step();
  }
}

TEST_F(InspectionCamera, ADragStopsAtABoundOnOneAxisAndKeepsMovingOnTheOthers) {
  const glm::vec3 centre(0.0f, 1.0f, 3.0f);
  RestAt(Place::Door, centre);
  Press({500.0f, 500.0f});
  DragTo({-5000.0f, 600.0f});  // far left: z stops at its upper bound, y follows
  // 5500 px to the left would be 5.5 units. The move is cut to the bound and not refused, so z
  // lands exactly 0.3 from the centre within one frame.
  EXPECT_FLOAT_EQ(Position().z, centre.z + 0.3f);
  EXPECT_NEAR(Position().y, centre.y + 0.1f, 1e-5f);
  DragTo({-5100.0f, 700.0f});
  EXPECT_FLOAT_EQ(Position().z, centre.z + 0.3f);
  EXPECT_NEAR(Position().y, centre.y + 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(Position().x, centre.x);
  // 98300 px up ask for far more than max.y allows, so y ends on its own bound of 0.4.
  DragTo({-5100.0f, 99000.0f});
  EXPECT_FLOAT_EQ(Position().y, centre.y + 0.4f);
}

TEST_F(InspectionCamera, OnlyMoreThanAPixelOfDragInAFrameTicks) {
  RestAt(Place::Hood, {0.0f, 1.0f, -3.0f});
  Press({300.0f, 300.0f});
  DragTo({301.0f, 300.0f});  // exactly one pixel
  // No movement in this frame. The pixel from the frame before is not carried over, so there is
  // still no tick.
  DragTo({301.0f, 300.0f});
  EXPECT_TRUE(scene.haptics.Played().empty());
  // One pixel on each axis: neither alone is above the limit, but the diagonal is about 1.41 px
  // long, so both axes have to count together.
  DragTo({302.0f, 301.0f});
  EXPECT_EQ(scene.haptics.Played(), std::vector<Platform::HapticKind>{Platform::HapticKind::SoftImpact});
}

}  // namespace
