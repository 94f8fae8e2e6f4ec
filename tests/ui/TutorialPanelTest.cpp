// The first-launch tutorial: a tap or a short drag leaves it up; a drag of more than 100 pixels dismisses it once.
#include <gtest/gtest.h>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

struct Gesture {
  const char* name;
  float dragTo;  // pixels to the right of the press, the pointer still down
  bool dismissed;
};

class TutorialGesture : public ::testing::TestWithParam<Gesture> {};

TEST_P(TutorialGesture, OnlyALongDragDismisses) {
  UiScene scene;
  int hidden = 0;
  scene.tutorial->Hidden.Subscribe([&] { ++hidden; });
  scene.tutorial->ShowTutorial();
  scene.Step();

  const glm::vec2 at{500.0f, 900.0f};
  auto& input = scene.backend.Input();
  const int64_t f = scene.Frame();
  input.PointerDown(f + 1, at);
  input.PointerMove(f + 2, at + glm::vec2(GetParam().dragTo, 0.0f));
  input.PointerMove(f + 3, at + glm::vec2(GetParam().dragTo, 0.0f));
  input.PointerUp(f + 4, at + glm::vec2(GetParam().dragTo, 0.0f));
  scene.Step(6);

  EXPECT_EQ(!scene.tutorial->GetGameObject().ActiveSelf(), GetParam().dismissed);
  EXPECT_EQ(hidden, GetParam().dismissed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, TutorialGesture,
                         ::testing::Values(Gesture{"Tap", 0.0f, false}, Gesture{"Drag100", 100.0f, false},
                                           Gesture{"Drag101", 101.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag too short to dismiss still gets an answer: the hand goes with the finger and back when it lifts.
TEST(Tutorial, TheHandFollowsAShortDragAndGoesBackOnRelease) {
  UiScene scene;
  scene.tutorial->ShowTutorial();
  scene.Step();
  Platform::RectTransform& hand = *scene.tutorial->hand;
  const glm::vec2 rest = hand.AnchoredPosition();
  auto& input = scene.backend.Input();
  const int64_t f = scene.Frame();
  input.PointerDown(f + 1, {500.0f, 900.0f});
  input.PointerMove(f + 2, {560.0f, 930.0f});  // right and down on the window: right and down on the canvas
  input.PointerUp(f + 4, {560.0f, 930.0f});
  scene.Step(2);
  EXPECT_EQ(hand.AnchoredPosition(), rest + glm::vec2(60.0f, -30.0f));
  scene.Step(2);
  EXPECT_TRUE(scene.tutorial->GetGameObject().ActiveSelf());
  EXPECT_EQ(hand.AnchoredPosition(), rest);
}

TEST(Tutorial, MovingWithoutAPressDoesNotDismiss) {
  UiScene scene;
  scene.tutorial->ShowTutorial();
  auto& input = scene.backend.Input();
  const int64_t f = scene.Frame();
  input.PointerDown(f + 1, {100.0f, 100.0f});
  input.PointerUp(f + 2, {100.0f, 100.0f});
  input.PointerMove(f + 3, {400.0f, 100.0f});
  scene.Step(5);
  EXPECT_TRUE(scene.tutorial->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace UiTests
