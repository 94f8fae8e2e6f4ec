// The cameras' view of the pointer: y counted up from the bottom, pressed this frame, held, and a switch of its own.
#include <gtest/gtest.h>

#include "core/services/InputService.h"
#include "platform/EngineFixture.h"

namespace {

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

}  // namespace
