// The fail screen and the reward buttons: time-out and wrong-verdict flows, one effect per earned reward, no dead ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

using Platform::HapticKind;

// Counts the fail screen's three outcomes.
struct Outcomes {
  int timeAdded = 0;
  int continued = 0;
  int restarts = 0;

  explicit Outcomes(Tarvello::UI::FailPanel& fail) {
    fail.TimeAdded.Subscribe([this] { ++timeAdded; });
    fail.ContinueGame.Subscribe([this] { ++continued; });
    fail.RestartClicked.Subscribe([this] { ++restarts; });
  }
};

class FailScreen : public ::testing::Test {
 protected:
  explicit FailScreen(UiSceneOptions options = {}) : scene(std::move(options)), outcomes(*scene.fail) {
    scene.Step(3);  // the placements have requested and received their ads
  }
  void TimeOut() {
    scene.fail->ShowMessage(Tarvello::UI::FailPanel::TimeIsUp);
    scene.fail->ShowAddTime();
    scene.Step();
  }
  void WrongArrest() {
    scene.fail->ShowMessage(Tarvello::UI::FailPanel::ArrestedInnocent);
    scene.fail->ShowSkip();
    scene.Step();
  }
  bool Active(const Platform::Component& c) const { return c.GetGameObject().ActiveSelf(); }

  UiScene scene;
  Outcomes outcomes;
};

TEST_F(FailScreen, TimeOutOffersExtraTimeThatResumesTheLevel) {
  ASSERT_TRUE(scene.BannerVisible());
  TimeOut();
  EXPECT_EQ(scene.fail->messageLabel->GetText(), "Time is up!");
  EXPECT_EQ(scene.haptics.Played(), std::vector<HapticKind>{HapticKind::HeavyImpact});
  EXPECT_TRUE(scene.restart->ActiveInHierarchy());
  EXPECT_TRUE(scene.addTime->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(Active(*scene.skip));
  EXPECT_FALSE(scene.BannerVisible());

  ASSERT_TRUE(UiScene::Click(*scene.addTime));
  ASSERT_TRUE(scene.StepUntil([&] { return outcomes.timeAdded > 0; }, 10));
  scene.Step(10);
  EXPECT_EQ(outcomes.timeAdded, 1);
  EXPECT_FALSE(Active(*scene.fail));
  EXPECT_FALSE(Active(*scene.addTime));
  EXPECT_TRUE(scene.restart->ActiveSelf());  // ready for a later failure
  EXPECT_EQ(outcomes.continued, 0);
}

// Nothing of the level's panels shows through the dim: the HUD comes back with the extra time, the controls
// are the mode's to bring back; the win screen keeps both away for good.
TEST_F(FailScreen, TheModalScreensHideTheHudAndTheControlsBehindThem) {
  Platform::GameObject& hud = scene.hud->GetGameObject();
  Platform::GameObject& controls = scene.controls->GetGameObject();
  controls.SetActive(true);
  TimeOut();
  EXPECT_FALSE(hud.ActiveSelf());
  EXPECT_FALSE(controls.ActiveSelf());
  ASSERT_TRUE(UiScene::Click(*scene.addTime));
  ASSERT_TRUE(scene.StepUntil([&] { return outcomes.timeAdded > 0; }, 10));
  EXPECT_TRUE(hud.ActiveSelf());
  EXPECT_FALSE(controls.ActiveSelf());

  controls.SetActive(true);
  scene.win->ShowWin(0, 250, 0.0f, 0.33f, "Rookie", "rank_a", "Officer", "rank_b", false);
  EXPECT_FALSE(hud.ActiveSelf());
  EXPECT_FALSE(controls.ActiveSelf());
}

TEST_F(FailScreen, WrongArrestOffersASkipThatWinsTheLevel) {
  WrongArrest();
  EXPECT_EQ(scene.fail->messageLabel->GetText(), "You've arrested an innocent person!");
  EXPECT_TRUE(scene.restart->ActiveInHierarchy());
  EXPECT_TRUE(scene.skip->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(Active(*scene.addTime));

  ASSERT_TRUE(UiScene::Click(*scene.skip));
  scene.Step(10);
  EXPECT_EQ(outcomes.continued, 1);
  EXPECT_EQ(outcomes.timeAdded, 0);
  // The mode hides the panel itself when it completes the level.
  EXPECT_TRUE(Active(*scene.fail));
  EXPECT_FALSE(Active(*scene.skip));
}

TEST_F(FailScreen, AMissedRestrictedItemShowsItsMessage) {
  scene.fail->ShowMessage(Tarvello::UI::FailPanel::MissedRestrictedObject);
  EXPECT_EQ(scene.fail->messageLabel->GetText(), "You've missed a restricted object.");
  EXPECT_TRUE(Active(*scene.fail));
}

class ManualAdsFailScreen : public FailScreen {
 protected:
  ManualAdsFailScreen() : FailScreen({.ads = ManualAds()}) {}
  // Closes the ad that is up, and lets its events arrive.
  void CloseAd(bool watched) {
    ASSERT_TRUE(scene.ads.CurrentShownAd()) << "no ad is up";
    scene.ads.CloseShownAd(watched);
    scene.Step(3);
  }
};

TEST_F(ManualAdsFailScreen, EachEarnedRewardGivesOneEffectOfThePressedButtonOnly) {
  TimeOut();
  ASSERT_TRUE(UiScene::Click(*scene.addTime));
  scene.Step();
  CloseAd(false);  // closed before the end: no reward, the offer stays
  EXPECT_EQ(outcomes.timeAdded, 0);
  EXPECT_TRUE(Active(*scene.addTime));

  ASSERT_TRUE(UiScene::Click(*scene.addTime));
  scene.Step();
  CloseAd(true);
  EXPECT_EQ(outcomes.timeAdded, 1);  // not one for each press

  WrongArrest();
  ASSERT_TRUE(UiScene::Click(*scene.skip));
  scene.Step();
  CloseAd(true);
  EXPECT_EQ(outcomes.continued, 1);
  EXPECT_EQ(outcomes.timeAdded, 1);  // the earlier extra-time presses do not fire again
}

TEST_F(ManualAdsFailScreen, RestartWaitsForTheInterstitialAndHappensOnce) {
  WrongArrest();
  ASSERT_TRUE(UiScene::Click(*scene.restart));
  scene.Step();
  ASSERT_TRUE(scene.ads.CurrentShownAd());
  EXPECT_EQ(scene.ads.CurrentShownAd()->format, Platform::AdFormat::Interstitial);
  UiScene::Click(*scene.restart);  // pressed again while the ad is up
  scene.Step(5);
  EXPECT_EQ(outcomes.restarts, 0);
  CloseAd(true);
  EXPECT_EQ(outcomes.restarts, 1);
}

// With no ad to show, nothing may leave the player stuck.
class NoFillFailScreen : public FailScreen {
 protected:
  NoFillFailScreen() : FailScreen({.ads = QuickAds(Platform::LocalAdsMode::NoFill)}) {}
};

TEST_F(NoFillFailScreen, RestartGoesOnAtOnce) {
  TimeOut();
  ASSERT_TRUE(UiScene::Click(*scene.restart));
  scene.Step(2);
  EXPECT_EQ(outcomes.restarts, 1);
}

TEST_F(NoFillFailScreen, RewardButtonsShowTheyCannotBeUsed) {
  TimeOut();
  auto& button = *scene.addTime->GetGameObject().GetComponent<Platform::Button>();
  const auto& image = *scene.addTime->GetGameObject().GetComponent<Platform::Image>();
  EXPECT_FALSE(button.Interactable());
  EXPECT_LT(image.Color().x, 0.7f);  // greyed
  EXPECT_FALSE(UiScene::Click(*scene.addTime));
  EXPECT_TRUE(scene.restart->ActiveInHierarchy());  // the way on is still there
}

TEST_F(ManualAdsFailScreen, ARewardButtonTurnsReadyWhenItsAdHasLoaded) {
  TimeOut();
  auto& button = *scene.addTime->GetGameObject().GetComponent<Platform::Button>();
  const auto& image = *scene.addTime->GetGameObject().GetComponent<Platform::Image>();
  ASSERT_TRUE(button.Interactable());
  const glm::vec4 ready = image.Color();
  ASSERT_TRUE(UiScene::Click(*scene.addTime));
  scene.Step();
  EXPECT_FALSE(button.Interactable());  // its ad is on screen
  EXPECT_NE(image.Color(), ready);
  CloseAd(false);
  scene.Step(2);  // the fresh request fills
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(image.Color(), ready);
}

}  // namespace
}  // namespace UiTests
