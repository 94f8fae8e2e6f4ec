// The two drag-pan cameras: a finger's movement pans the camera inside its box, with a light tick while it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "core/services/InputService.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/DogsCameraController.h"
#include "platform/ui/PointerService.h"
#include "screening/ScreeningScene.h"

namespace {

using Tarvello::DragPanCamera;

// Away from the origin on purpose: a camera that took its box as world coordinates, and not as
// offsets from where it started, would fail the box tests.
constexpr glm::vec3 Start{1.0f, 2.0f, 3.0f};
// In a window of this size one window pixel is one reference pixel, so tests can pass the same
// numbers to the finger and to Twin::pan.
constexpr glm::vec2 ReferenceWindow{1080.0f, 1920.0f};

// A camera of one twin in a scene with the real pointer service; the finger is driven frame by frame in
// window pixels counted from the bottom-left corner (so a finger moving up grows y).
struct Rig {
  explicit Rig(const std::function<DragPanCamera&(Platform::GameObject&)>& add, glm::vec3 min = glm::vec3(-1.0f),
               glm::vec3 max = glm::vec3(1.0f), glm::vec2 windowSize = ReferenceWindow)
      : window(windowSize) {
    Platform::GameObject& object = scene.Object("Camera");
    // Position, box and input binding are all in place before Activate. The box limits are offsets
    // from this starting position, so min -1 on x here means world x 0.
    object.GetTransform().SetPosition(Start);
    camera = &add(object);
    camera->min = min;
    camera->max = max;
    scene.container.BindInstance<Tarvello::Services::IInputSource>(input);
    scene.Activate(object);
  }

  void Press(glm::vec2 at) { Send(Platform::InputEvent::Kind::PointerDown, at); }
  void MoveTo(glm::vec2 at) { Send(Platform::InputEvent::Kind::PointerMove, at); }
  void Release(glm::vec2 at) { Send(Platform::InputEvent::Kind::PointerUp, at); }
  glm::vec3 Moved() const { return camera->GetTransform().Position() - Start; }
  // A running total since the rig was built, not the ticks of the last frame.
  size_t Ticks() const { return scene.haptics.Played().size(); }

  ScreeningTests::ScreeningScene scene;
  // Declared before pointer because members are initialised in declaration order and pointer is
  // built from window; input in turn needs pointer.
  glm::vec2 window;
  Platform::PointerService pointer{scene.engine.Input(), window};
  Tarvello::Services::InputService input{pointer};
  DragPanCamera* camera = nullptr;

 private:
  // One event, then the frame that reads it.
  void Send(Platform::InputEvent::Kind kind, glm::vec2 at) {
    // The event is stamped for the coming frame, which Step then runs. Input positions count y
    // from the top, hence the flip: in a 1920 high window a finger at y 800 is queued at 1120.
    scene.backend.Input().Queue(scene.world.GetTime().frameCount + 1, {kind, {at.x, window.y - at.y}});
    scene.Step();
  }
};

struct Twin {
  std::string name;
  std::function<DragPanCamera&(Platform::GameObject&)> add;
  // Where a finger movement of (dx, dy) pixels takes the camera.
  std::function<glm::vec3(float dx, float dy)> pan;
};

std::string TwinName(const ::testing::TestParamInfo<Twin>& info) { return info.param.name; }

// Baggage moves x against the finger and y with it, leaving z alone; Dogs moves x with the finger
// and turns upward movement into z, leaving y alone.
const Twin Twins[] = {
    {"Baggage",
     [](Platform::GameObject& o) -> DragPanCamera& { return o.AddComponent<Tarvello::BaggageClaimCameraController>(); },
     [](float dx, float dy) { return glm::vec3(-dx, dy, 0.0f) * DragPanCamera::Sensitivity; }},
    {"Dogs", [](Platform::GameObject& o) -> DragPanCamera& { return o.AddComponent<Tarvello::DogsCameraController>(); },
     [](float dx, float dy) { return glm::vec3(dx, 0.0f, dy) * DragPanCamera::Sensitivity; }},
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

struct DragPan : ::testing::TestWithParam<Twin> {};

TEST_P(DragPan, TheFirstFrameOfADragMovesNothingThenTheCameraFollowsItsAxes) {
  Rig rig(GetParam().add);
  EXPECT_TRUE(rig.input.Enabled()) << "the camera unlocks the scene's pointer when it is created";
  rig.Press({500.0f, 800.0f});
  ExpectNear(rig.Moved(), glm::vec3(0.0f), "press");
  EXPECT_EQ(rig.Ticks(), 0u);
  rig.MoveTo({600.0f, 850.0f});
  ExpectNear(rig.Moved(), GetParam().pan(100.0f, 50.0f), "one move");
  EXPECT_EQ(rig.Ticks(), 1u);
  // Positions are absolute, so the expected pan is the net drag since the press: 550 - 500 = 50
  // and 750 - 800 = -50.
  rig.MoveTo({550.0f, 750.0f});
  ExpectNear(rig.Moved(), GetParam().pan(50.0f, -50.0f), "and back");
}

TEST_P(DragPan, OnlyAFingerFasterThanAPixelAFrameTicks) {
  Rig rig(GetParam().add);
  rig.Press({500.0f, 800.0f});
  // Each of these two steps is exactly one pixel long, which pans but does not tick; the limit is
  // exclusive.
  rig.MoveTo({501.0f, 800.0f});
  rig.MoveTo({501.0f, 801.0f});
  rig.MoveTo({501.0f, 801.0f});  // held still
  EXPECT_EQ(rig.Ticks(), 0u);
  ExpectNear(rig.Moved(), GetParam().pan(1.0f, 1.0f), "slow moves still pan");
  // One pixel on both axes is a step of about 1.41 pixels, so it ticks; the next one is 2 pixels
  // and ticks too.
  rig.MoveTo({502.0f, 802.0f});
  rig.MoveTo({504.0f, 802.0f});
  EXPECT_EQ(rig.Ticks(), 2u);
  for (Platform::HapticKind kind : rig.scene.haptics.Played()) EXPECT_EQ(kind, Platform::HapticKind::SoftImpact);
}

TEST_P(DragPan, PressingAgainElsewhereDoesNotJump) {
  Rig rig(GetParam().add);
  rig.Press({500.0f, 800.0f});
  rig.MoveTo({520.0f, 820.0f});
  rig.Release({520.0f, 820.0f});
  // Were the old finger position kept, this press would count as a drag of (-420, -720).
  rig.Press({100.0f, 100.0f});
  ExpectNear(rig.Moved(), GetParam().pan(20.0f, 20.0f), "the new press starts afresh");
  rig.MoveTo({110.0f, 100.0f});
  ExpectNear(rig.Moved(), GetParam().pan(30.0f, 20.0f), "and pans from there");
}

TEST_P(DragPan, AtABoxEdgeTheCameraStopsOnThatAxisWhileTheOtherFollows) {
  // The box is tight along x, roomy along the other two axes.
  Rig rig(GetParam().add, {-0.05f, -1.0f, -1.0f}, {0.05f, 1.0f, 1.0f});
  rig.Press({500.0f, 800.0f});
  for (int i = 1; i <= 4; ++i)
    rig.MoveTo({500.0f - 100.0f * static_cast<float>(i), 800.0f + 20.0f * static_cast<float>(i)});
  // Where the drag of 400 pixels left and 80 up would end without a box. Baggage meets the upper x
  // edge and Dogs the lower one, so the clamp below takes both.
  const glm::vec3 free = GetParam().pan(-400.0f, 80.0f);
  ExpectNear(rig.Moved(), {std::clamp(free.x, -0.05f, 0.05f), free.y, free.z}, "x held at the edge");
}

TEST_P(DragPan, AnAxisTheCameraDoesNotMoveAlongIsStillKeptInTheBox) {
  // Started outside its box on every axis: the first panning frame brings it in.
  Rig rig(GetParam().add, glm::vec3(0.5f), glm::vec3(0.6f));
  rig.Press({500.0f, 800.0f});
  // The finger stays where it was, so the pan is zero and only the clamp can move the camera.
  // Offset 0 lies below 0.5 on each axis, including the one this twin never pans along.
  rig.MoveTo({500.0f, 800.0f});
  ExpectNear(rig.Moved(), glm::vec3(0.5f), "clamped to the lower corner");
}

TEST_P(DragPan, SwitchedOffItIgnoresTheDragAndALaterPressStartsAfresh) {
  struct Case {
    const char* what;
    std::function<void(Rig&, bool)> set;
  };
  const Case cases[] = {
      {"the camera", [](Rig& rig, bool on) { rig.camera->SetEnabled(on); }},
      {"the input source", [](Rig& rig, bool on) { rig.input.SetEnabled(on); }},
  };
  // A fresh rig for each switch, so that no pan or held drag carries over from the case before.
  for (const Case& c : cases) {
    Rig rig(GetParam().add);
    rig.Press({500.0f, 800.0f});
    c.set(rig, false);
    rig.MoveTo({700.0f, 900.0f});
    ExpectNear(rig.Moved(), glm::vec3(0.0f), std::string(c.what) + " off");
    c.set(rig, true);
    // Neither the 200 pixels dragged while off nor these 20 count: a drag that was interrupted
    // stays dead until the finger is lifted and pressed again.
    rig.MoveTo({720.0f, 900.0f});
    ExpectNear(rig.Moved(), glm::vec3(0.0f), std::string(c.what) + " back on while the old drag is held");
    rig.Release({720.0f, 900.0f});
    rig.Press({300.0f, 300.0f});
    rig.MoveTo({310.0f, 300.0f});
    ExpectNear(rig.Moved(), GetParam().pan(10.0f, 0.0f), std::string(c.what) + ": a new press pans");
  }
}

// The drag is measured on the 1080 x 1920 reference screen: the same share of any window pans as far.
TEST_P(DragPan, ADragPansByItsShareOfTheScreenWhateverTheWindow) {
  struct Case {
    const char* what;
    glm::vec2 window;
    glm::vec2 drag;       // window pixels, y up
    glm::vec2 reference;  // the same drag on the reference screen
  };
  // The scale to the reference screen is the larger of 1080 / width and 1920 / height, used for
  // both axes. For 390 x 844 that is 1080 / 390, about 2.77, so 130 becomes 360; for 1920 x 1080
  // it is 1920 / 1080, about 1.78, so 225 becomes 400.
  const Case cases[] = {
      {"the reference size", {1080.0f, 1920.0f}, {300.0f, -120.0f}, {300.0f, -120.0f}},
      {"a 720 x 1280 window", {720.0f, 1280.0f}, {200.0f, -80.0f}, {300.0f, -120.0f}},
      {"a phone browser in CSS pixels", {390.0f, 844.0f}, {130.0f, 65.0f}, {360.0f, 180.0f}},
      {"a landscape window, fitted by its height", {1920.0f, 1080.0f}, {225.0f, 45.0f}, {400.0f, 80.0f}},
  };
  for (const Case& c : cases) {
    // A box wide enough that the clamp does not cut the longest drag short.
    Rig rig(GetParam().add, glm::vec3(-5.0f), glm::vec3(5.0f), c.window);
    rig.Press(c.window * 0.5f);
    rig.MoveTo(c.window * 0.5f + c.drag * 0.5f);
    rig.MoveTo(c.window * 0.5f + c.drag);
    ExpectNear(rig.Moved(), GetParam().pan(c.reference.x, c.reference.y), c.what);
    // Lengths can be compared because the scale is the same on both axes and a twin only flips or
    // reassigns axes, which keeps the length of the drag.
    EXPECT_NEAR(glm::length(rig.Moved()), glm::length(c.drag) * DragPanCamera::TravelPerWindowPixel(c.window), 1e-5f)
        << c.what << ": the travel the bot plans its drags by";
  }
}

// Runs every DragPan test once for each entry of Twins, with the entry's name as suffix;
// GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Twins, DragPan, ::testing::ValuesIn(Twins), TwinName);

}  // namespace
