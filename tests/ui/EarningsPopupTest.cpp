// A right verdict's pay on screen: "+amount" with a coin sound, rising and fading away, a new one starting over.
#include <gtest/gtest.h>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

TEST(EarningsPopup, RisesFadesAndGoesWithOneCoinSoundEach) {
  UiScene scene;
  Tarvello::UI::EarningsPopup& popup = *scene.root->earningsPopup;
  Platform::RectTransform& rect = *popup.label->GetRectTransform();
  const glm::vec2 rest = rect.AnchoredPosition();
  EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

  popup.Show(250);
  EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
  EXPECT_EQ(popup.label->GetText(), "+250");
  scene.Step(30);
  EXPECT_GT(rect.AnchoredPosition().y, rest.y + 50.0f) << "risen";
  EXPECT_FLOAT_EQ(popup.label->Color().w, 1.0f) << "still clear halfway";
  scene.Step(25);
  EXPECT_LT(popup.label->Color().w, 0.6f) << "fading";

  // A second pay before the first has gone starts from the resting place again.
  popup.Show(250);
  scene.Step();
  EXPECT_LT(rect.AnchoredPosition().y, rest.y + 20.0f);
  EXPECT_EQ(scene.Plays("coin"), 2);
  EXPECT_TRUE(scene.StepUntil([&] { return !popup.GetGameObject().ActiveSelf(); }, 70));
  EXPECT_EQ(rect.AnchoredPosition(), rest + glm::vec2(0.0f, 150.0f));
}

}  // namespace
}  // namespace UiTests
