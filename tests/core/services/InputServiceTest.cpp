// The cameras' view of the pointer: y counted up from the bottom, pressed this frame, held, and a switch of its own.
#include <gtest/gtest.h>

#include "core/services/InputService.h"
#include "platform/EngineFixture.h"

namespace {

// Feeds scripted pointer events through the engine's input and reads back what the camera code
// would see. Events are queued by frame number, and each Step makes the next frame's state
// visible, so the checks must follow the steps one by one. Window y runs down while the answers
// run up: 1800 in a 1920 high window becomes 120. The drag is reported although the service is not
// enabled, so callers have to look at Enabled themselves.
TEST(InputService, AnswersFromThePointerEachFrame) {
  EngineFixture f;
  Platform::PointerService pointer(f.engine.Input(), {1080.0f, 1920.0f});
  Tarvello::Services::InputService input(pointer);
  EXPECT_FALSE(input.Enabled()) << "the cameras start locked";

  f.backend.Input().PointerDown(1, {100.0f, 1800.0f});
  f.backend.Input().PointerMove(2, {130.0f, 1700.0f});
  f.backend.Input().PointerUp(3, {130.0f, 1700.0f});
  f.Step(1);
  EXPECT_TRUE(input.StartDragCamera());
  EXPECT_TRUE(input.DragCamera());
  EXPECT_EQ(input.InputPosition(), glm::vec2(100.0f, 120.0f));
  f.Step(1);
  EXPECT_FALSE(input.StartDragCamera());
  EXPECT_TRUE(input.DragCamera());
  EXPECT_EQ(input.InputPosition(), glm::vec2(130.0f, 220.0f)) << "the finger moved up: y grew";
  f.Step(1);
  EXPECT_FALSE(input.DragCamera());
  input.SetEnabled(true);
  EXPECT_TRUE(input.Enabled());
}

TEST(InputService, GivesThePointerOnTheReferenceScreenWithYUp) {
  struct Case {
    const char* what;
    glm::vec2 window;
    glm::vec2 at;         // window pixels, y down
    glm::vec2 reference;  // 1080 x 1920, y up
  };
  // At 720 x 1280 the scale is 1.5: x 240 gives 360, and y gives (1280 - 640) * 1.5 = 960. In
  // landscape the height sets the scale, 1080 / 1920 = 0.5625, so the picture is 607.5 pixels wide
  // with a band of 656.25 on each side, and x gives (960 - 656.25) / 0.5625 = 540.
  const Case cases[] = {
      {"reference size, top-left", {1080.0f, 1920.0f}, {0.0f, 0.0f}, {0.0f, 1920.0f}},
      {"720 x 1280, bottom centre", {720.0f, 1280.0f}, {360.0f, 1280.0f}, {540.0f, 0.0f}},
      {"720 x 1280, a third across", {720.0f, 1280.0f}, {240.0f, 640.0f}, {360.0f, 960.0f}},
      {"landscape, centred between its bands", {1920.0f, 1080.0f}, {960.0f, 540.0f}, {540.0f, 960.0f}},
  };
  for (const Case& c : cases) {
    // A new fixture restarts the frame count, so the press can be queued for frame 1 in each case.
    EngineFixture f;
    Platform::PointerService pointer(f.engine.Input(), c.window);
    Tarvello::Services::InputService input(pointer);
    f.backend.Input().PointerDown(1, c.at);
    f.Step(1);
    EXPECT_NEAR(input.ReferenceInputPosition().x, c.reference.x, 1e-3f) << c.what;
    EXPECT_NEAR(input.ReferenceInputPosition().y, c.reference.y, 1e-3f) << c.what;
    EXPECT_EQ(input.InputPosition(), glm::vec2(c.at.x, c.window.y - c.at.y)) << c.what << ": window pixels unchanged";
  }
}

}  // namespace
