// The win screen: money count-up, rank bar, new rank, and the claim reward that triples the money and moves on by
// itself.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

// Every text a label shows, in order, each with the game time it first appeared.
struct TextTrace {
  // The two lists run in parallel: times[i] is when texts[i] was first sampled.
  std::vector<std::string> texts;
  std::vector<double> times;

  void Sample(const Platform::Text& label, double now) {
    // Only a change adds an entry, so a label standing at "+50" for three frames gives one. A text
    // that comes back after another is added again.
    if (!texts.empty() && texts.back() == label.GetText()) return;
    texts.push_back(label.GetText());
    times.push_back(now);
  }
};

class WinScreen : public ::testing::Test {
 protected:
  explicit WinScreen(UiSceneOptions options = {}) : scene(std::move(options)) {
    // Keeps the time of each event, so a test can check both how often the panel moved on and
    // when.
    scene.win->NextLevelClicked.Subscribe([this] { nextLevelAt.push_back(scene.Now()); });
  }

  // Shows the panel from the progress record, which is also what a claim changes, so the claim
  // tests start here. PrevRank and Rank index the rank list and must be 0 to 2.
  void ShowFromRecord() {
    const auto& d = scene.progress.Data;
    const auto& ranks = scene.settings.ranks;
    scene.win->ShowWin(d.PrevScore, d.Score, d.PrevRankProgress, d.RankProgress, ranks[d.PrevRank].name,
                       ranks[d.PrevRank].icon, ranks[d.Rank].name, ranks[d.Rank].icon, false);
  }
  void Trace(int frames) {
    for (int f = 0; f < frames; ++f) {
      // Sampling before the step catches the text ShowWin sets before any frame has run. With the
      // sample after the loop, 600 frames give 601 samples.
      SampleLabels();
      scene.Step();
    }
    SampleLabels();
  }
  void SampleLabels() {
    score.Sample(*scene.win->scoreLabel, scene.Now());
    percent.Sample(*scene.win->rankProgressLabel, scene.Now());
    rank.Sample(*scene.win->rankLabel, scene.Now());
  }
  // Frame time 1/60 s: one frame of slack where a sequence polls once a frame.
  static constexpr double Frame = 1.0 / 60.0;

  UiScene scene;
  TextTrace score, percent, rank;
  std::vector<double> nextLevelAt;
};

// Both ends are included when the step lands on `to`: 0 to 950 by 50 gives 20 texts, "+0" up to
// "+950".
std::vector<std::string> Counts(int from, int to, int step, const char* prefix, const char* suffix = "") {
  std::vector<std::string> texts;
  for (int i = from; i <= to; i += step) texts.push_back(prefix + std::to_string(i) + suffix);
  return texts;
}

TEST_F(WinScreen, CountsUpTheEarningsAndFillsTheBarWithoutMovingOn) {
  scene.win->ShowWin(1000, 2000, 0.33f, 0.66f, "Rookie", "rank_a", "Officer", "rank_b", false);
  EXPECT_TRUE(scene.win->GetGameObject().ActiveSelf());
  EXPECT_EQ(scene.win->totalScoreLabel->GetText(), "MONEY: 2000");
  // 600 frames are 10 seconds, far longer than the one-second count and the 1.1-second bar, so a
  // next level starting by itself would show up here.
  Trace(600);

  std::vector<std::string> earnings = Counts(0, 950, 50, "+");
  earnings.push_back("+1000");
  EXPECT_EQ(score.texts, earnings);
  // 1000 is counted in 20 steps of 50, each lasting 0.05 s or three frames.
  for (size_t i = 1; i < score.times.size(); ++i) EXPECT_NEAR(score.times[i] - score.times[i - 1], 0.05, 1e-6) << i;

  // At 0.3 a second the bar gains half a percent a frame, so each whole percent from 33 to 66 must
  // be seen, with none skipped.
  EXPECT_EQ(percent.texts, Counts(33, 66, 1, "", "%"));
  // 0.33 of a bar at 0.3 a second.
  EXPECT_NEAR(percent.times.back() - percent.times.front(), 1.1, 2 * Frame);
  EXPECT_FLOAT_EQ(scene.win->rankProgress->FillAmount(), 0.66f);
  EXPECT_EQ(rank.texts, std::vector<std::string>{"Rookie"});
  EXPECT_EQ(scene.win->rankIcon->Sprite(), "rank_a");
  EXPECT_TRUE(nextLevelAt.empty());
  EXPECT_EQ(scene.haptics.Played(), std::vector<Platform::HapticKind>{Platform::HapticKind::Success});
}

TEST_F(WinScreen, NoEarningsShowPlusZero) {
  scene.win->ShowWin(2000, 2000, 0.0f, 0.33f, "Rookie", "rank_a", "Officer", "rank_b", false);
  Trace(5);
  EXPECT_EQ(score.texts, std::vector<std::string>{"+0"});
}

struct PercentCase {
  float bar;
  const char* shown;
};

class BarPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(BarPercent, HalvesGoToTheEvenNeighbour) {
  UiScene scene;
  // Equal old and new progress keep the bar still, so the label shows the rounding of this one
  // value.
  scene.win->ShowWin(0, 0, GetParam().bar, GetParam().bar, "Rookie", "rank_a", "Officer", "rank_b", false);
  scene.Step(3);
  EXPECT_EQ(scene.win->rankProgressLabel->GetText(), GetParam().shown);
}

// 0.125, 0.375 and 0.625 are exact in binary, so 12.5, 37.5 and 62.5 are true halves: they go to
// 12, 38 and 62. The 12.6 of 0.126 is no tie and goes up to 13.
INSTANTIATE_TEST_SUITE_P(Cases, BarPercent,
                         ::testing::Values(PercentCase{0.125f, "12%"}, PercentCase{0.375f, "38%"},
                                           PercentCase{0.625f, "62%"}, PercentCase{0.126f, "13%"},
                                           PercentCase{0.0f, "0%"}));

TEST_F(WinScreen, AFullBarAnnouncesTheNextRank) {
  scene.win->ShowWin(1000, 1250, 0.66f, 0.99f, "Rookie", "rank_a", "Officer", "rank_b", false);
  float fullest = 0.0f;
  for (int f = 0; f < 300; ++f) {
    scene.Step();
    // By the end the bar is back at zero, so its peak has to be caught along the way.
    fullest = std::max(fullest, scene.win->rankProgress->FillAmount());
  }
  // The tolerance is a little more than the 0.005 the bar gains in one frame. Reaching 0.99 is
  // enough to count as full.
  EXPECT_NEAR(fullest, 0.99f, 0.006f);
  EXPECT_FLOAT_EQ(scene.win->rankProgress->FillAmount(), 0.0f);
  EXPECT_EQ(scene.win->rankProgressLabel->GetText(), "0%");
  EXPECT_EQ(scene.win->rankIcon->Sprite(), "rank_b");
  EXPECT_EQ(scene.win->rankLabel->GetText(), "NEW RANK! Officer");
}

TEST_F(WinScreen, ClaimTriplesTheTotalAndStartsTheNextLevelByItself) {
  scene.progress.Data.PrevScore = 1000;
  scene.progress.Data.Score = 2000;
  scene.progress.Data.PrevRank = 0;
  scene.progress.Data.Rank = 1;
  scene.progress.Data.PrevRankProgress = 0.33f;
  scene.progress.Data.RankProgress = 0.66f;
  ShowFromRecord();
  scene.Step(300);  // both animations are done
  ASSERT_EQ(scene.win->scoreLabel->GetText(), "+1000");
  score = {};

  ASSERT_TRUE(UiScene::Click(*scene.claim));
  std::optional<double> claimedAt;
  bool interstitialShown = false;
  bool nextLevelButtonSeen = false;
  for (int f = 0; f < 600; ++f) {
    scene.Step();
    if (!claimedAt && scene.progress.Data.Score != 2000) claimedAt = scene.Now();
    if (claimedAt) {
      SampleLabels();
      nextLevelButtonSeen = nextLevelButtonSeen || scene.win->nextLevelButton->ActiveSelf();
    }
    if (auto shown = scene.ads.CurrentShownAd()) interstitialShown |= shown->format == Platform::AdFormat::Interstitial;
  }
  ASSERT_TRUE(claimedAt);

  EXPECT_EQ(scene.progress.Data.Score, 6000);
  EXPECT_EQ(Tarvello::GameProgress(scene.store, scene.log).Data.Score, 6000);  // saved at once
  EXPECT_EQ(score.texts.front(), "+0");
  EXPECT_EQ(score.texts.back(), "+5000");
  EXPECT_EQ(scene.win->scoreLabel->Color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(scene.win->totalScoreLabel->GetText(), "MONEY: 6000");
  EXPECT_EQ(scene.win->rankLabel->GetText(), "NEW RANK! Chief");
  EXPECT_EQ(scene.progress.Data.PrevRank, 1);
  EXPECT_EQ(scene.progress.Data.Rank, 2);
  EXPECT_FLOAT_EQ(scene.progress.Data.RankProgress, 1.0f);
  // The first animations had set both flags already: the 3 seconds count from the claim's full bar, which
  // fills from 0.66 in (1.0 - 0.66) / 0.3 s.
  ASSERT_EQ(nextLevelAt.size(), 1u);
  ASSERT_EQ(rank.texts.back(), "NEW RANK! Chief");
  EXPECT_NEAR(rank.times.back() - *claimedAt, 0.34 / 0.3, 2 * Frame);
  EXPECT_NEAR(nextLevelAt[0] - rank.times.back(), 3.0, Frame + 1e-6);
  EXPECT_FALSE(interstitialShown);
  EXPECT_FALSE(nextLevelButtonSeen);
  EXPECT_FALSE(scene.claim->GetGameObject().ActiveSelf());
}

TEST_F(WinScreen, AnEarlyClaimCountsItsThreeSecondsFromItsOwnFullBar) {
  scene.Step(3);  // the rewarded ad has loaded
  scene.progress.Data = {
      .PrevScore = 0, .Score = 500, .PrevRank = 0, .Rank = 1, .PrevRankProgress = 0.0f, .RankProgress = 0.33f};
  const double shownAt = scene.Now();
  ShowFromRecord();
  ASSERT_TRUE(UiScene::Click(*scene.claim));  // its ad closes with the reward within two frames
  scene.Step(600);
  // The first bar is full after 0.33 / 0.3 = 1.1 s, the claim's, from 0.33, 0.67 / 0.3 s after the claim:
  // the later one counts.
  ASSERT_EQ(nextLevelAt.size(), 1u);
  EXPECT_NEAR(nextLevelAt[0] - shownAt, 0.67 / 0.3 + 3.0, 4 * Frame);
  EXPECT_EQ(scene.progress.Data.Score, 1500);
}

// A claim whose bar runs longer than the wait: the next level starts only once the bar is full and its new
// rank has been up for the whole 3 seconds; the hint on the card says the next level is coming meanwhile.
TEST_F(WinScreen, AClaimStartsTheNextLevelOnlyOnceItsBarIsFullAndTheNewRankShown) {
  scene.progress.Data = {
      .PrevScore = 0, .Score = 250, .PrevRank = 0, .Rank = 1, .PrevRankProgress = 0.0f, .RankProgress = 0.0f};
  scene.Step(3);
  ShowFromRecord();
  scene.Step(120);  // the first animations are done
  Platform::GameObject& hint = *scene.win->nextLevelHint;
  EXPECT_FALSE(hint.ActiveSelf());
  ASSERT_TRUE(UiScene::Click(*scene.claim));
  float hintFill = 0.0f;
  for (int f = 0; f < 500 && nextLevelAt.empty(); ++f) {
    scene.Step();
    SampleLabels();
    EXPECT_TRUE(hint.ActiveInHierarchy());
    if (nextLevelAt.empty()) hintFill = scene.win->nextLevelHintBar->FillAmount();
  }
  ASSERT_EQ(nextLevelAt.size(), 1u);
  ASSERT_EQ(rank.texts.back(), "NEW RANK! Chief");
  EXPECT_NEAR(nextLevelAt[0] - rank.times.back(), 3.0, Frame + 1e-6) << "a whole bar takes 3.3 s";
  EXPECT_GT(hintFill, 0.95f);
}

// A claim on a total past a third of what an int holds: tripled in an int it would wrap round into a debt.
TEST_F(WinScreen, AClaimOnAHugeTotalStopsAtTheLargestTotal) {
  scene.progress.Data.PrevScore = 1'000'000'000;
  scene.progress.Data.Score = 1'500'000'000;
  scene.Step(3);
  ShowFromRecord();
  ASSERT_TRUE(UiScene::Click(*scene.claim));
  scene.Step(600);
  // Three times 1,500,000,000 is 4,500,000,000, beyond the int maximum of 2,147,483,647, so the
  // total must stop there.
  EXPECT_EQ(scene.progress.Data.Score, std::numeric_limits<int>::max());
  EXPECT_EQ(scene.win->totalScoreLabel->GetText(), "MONEY: " + std::to_string(std::numeric_limits<int>::max()));
}

TEST_F(WinScreen, ClaimOnTheLastRankWrapsToTheFirst) {
  scene.progress.Data.PrevRank = 1;
  scene.progress.Data.Rank = 2;
  scene.progress.Data.RankProgress = 0.66f;
  scene.Step(3);
  ShowFromRecord();
  ASSERT_TRUE(UiScene::Click(*scene.claim));
  scene.Step(600);
  // The old rank 2 moves into PrevRank, and the next rank wraps to 0 because the list has three
  // entries.
  EXPECT_EQ(scene.progress.Data.PrevRank, 2);
  EXPECT_EQ(scene.progress.Data.Rank, 0);
  EXPECT_EQ(scene.win->rankLabel->GetText(), "NEW RANK! Rookie");
  EXPECT_EQ(scene.win->rankIcon->Sprite(), "rank_a");
}

TEST_F(WinScreen, AnAutomaticStartAlsoWorksWhenTheScreenWasHidden) {
  ASSERT_FALSE(scene.win->GetGameObject().ActiveSelf());
  const double shownAt = scene.Now();
  // The last argument asks for the automatic start. The bar needs 0.33 / 0.3 = 1.1 s, longer than
  // the 0.5 s count, and the 3-second wait follows. That makes 4.1 s, well inside the 400 frames
  // of about 6.7 s.
  scene.win->ShowWin(0, 500, 0.0f, 0.33f, "Rookie", "rank_a", "Officer", "rank_b", true);
  scene.Step(400);
  ASSERT_EQ(nextLevelAt.size(), 1u);
  EXPECT_NEAR(nextLevelAt[0] - shownAt, 1.1 + 3.0, 2 * Frame + 1e-6);
}

TEST_F(WinScreen, ShownWithTheBannerUpHidesIt) {
  scene.Step(3);
  // The banner has to be up first, or finding it gone later would mean nothing.
  ASSERT_TRUE(scene.BannerVisible());
  ShowFromRecord();
  scene.Step();
  EXPECT_FALSE(scene.BannerVisible());
}

class ManualAdsWinScreen : public WinScreen {
 protected:
  // These ads stay open until CloseShownAd, so a test can look at the state while one is up.
  ManualAdsWinScreen() : WinScreen({.ads = ManualAds()}) {}
};

TEST_F(ManualAdsWinScreen, NextLevelWaitsForTheInterstitialAndOneCloseIsOneLevel) {
  scene.Step(3);
  ShowFromRecord();
  scene.Step(300);
  ASSERT_TRUE(UiScene::Click(*scene.win->nextLevelButton));
  scene.Step();
  ASSERT_TRUE(scene.ads.CurrentShownAd());
  EXPECT_EQ(scene.ads.CurrentShownAd()->format, Platform::AdFormat::Interstitial);
  // The result is ignored on purpose: whether or not the button accepts this press, the count
  // after the close must be one.
  UiScene::Click(*scene.win->nextLevelButton);  // pressed again behind the ad
  scene.Step(5);
  EXPECT_TRUE(nextLevelAt.empty());

  scene.ads.CloseShownAd(true);
  scene.Step(3);
  EXPECT_EQ(nextLevelAt.size(), 1u);

  // Should the level not change at once, a later press and close move on once more, not twice.
  scene.Step(3);
  ASSERT_TRUE(UiScene::Click(*scene.win->nextLevelButton));
  scene.Step();
  scene.ads.CloseShownAd(true);
  scene.Step(3);
  EXPECT_EQ(nextLevelAt.size(), 2u);
}

class NoFillWinScreen : public WinScreen {
 protected:
  // No ad ever fills in this mode, so the panel has no interstitial to wait for.
  NoFillWinScreen() : WinScreen({.ads = QuickAds(Platform::LocalAdsMode::NoFill)}) {}
};

TEST_F(WinScreen, ASceneWithoutAnInterstitialPlacementGoesOnAtOnce) {
  scene.world.Destroy(scene.banner->GetGameObject());  // the object of all four placements
  scene.Step();
  ShowFromRecord();
  ASSERT_TRUE(UiScene::Click(*scene.win->nextLevelButton));
  // No frame runs between the click and this check, so the event must be raised within the click
  // itself.
  EXPECT_EQ(nextLevelAt.size(), 1u);
}

TEST_F(NoFillWinScreen, NextLevelGoesOnAtOnceWithoutAnAd) {
  scene.Step(3);
  ShowFromRecord();
  ASSERT_TRUE(UiScene::Click(*scene.win->nextLevelButton));
  scene.Step(2);
  EXPECT_EQ(nextLevelAt.size(), 1u);
}

}  // namespace
}  // namespace UiTests
