// The level-completion rule every mode applies: analytics, level counter and slot, rank bar, win screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/SceneRouter.h"
#include "level/LevelCompletion.h"
#include "tests/ui/UiScene.h"

namespace {

struct RecordingAnalytics : Platform::IAnalytics {
  void Initialize() override {}
  void ProgressionEvent(Platform::ProgressionStatus status, std::string_view name) override {
    events.emplace_back(status, std::string(name));
  }
  std::vector<std::pair<Platform::ProgressionStatus, std::string>> events;
};

struct Completion : ::testing::Test {
  Completion() {
    scene.settings.ranks = {{"icon_a", "A"}, {"icon_b", "B"}, {"icon_c", "C"}, {"icon_d", "D"}};
    scene.settings.levelsSequence = {0, 3, 1};
  }
  // Completes one level and lets the win screen's bar run out; returns the rank names it showed: the
  // current one, and the announced one when the bar completed.
  std::pair<std::string, std::string> CompleteAndWatch() {
    rule.Complete();
    const std::string current = scene.win->rankLabel->GetText();
    scene.Step(120);
    const std::string after = scene.win->rankLabel->GetText();
    return {current, after == current ? "" : after};
  }

  UiTests::UiScene scene;
  RecordingAnalytics analytics;
  Tarvello::SceneRouter router{scene.world, scene.settings, scene.progress};
  Tarvello::LevelCompletion rule{scene.progress, scene.settings, *scene.root, analytics, router};
};

// Each third level crosses 0.9 and moves the rank indices twice: the screen announces ranks[Rank], the
// following levels show ranks[PrevRank] as current, and the indices wrap after the last rank.
TEST_F(Completion, NineLevelsFillTheBarThreeTimesAndWalkTheRankLadder) {
  struct Step {
    float from, to;
    const char* current;
    const char* announced;  // "" when the bar does not complete
  };
  const Step steps[] = {
      {0.00f, 0.33f, "A", ""}, {0.33f, 0.66f, "A", ""}, {0.66f, 0.99f, "A", "NEW RANK! B"},
      {0.00f, 0.33f, "B", ""}, {0.33f, 0.66f, "B", ""}, {0.66f, 0.99f, "C", "NEW RANK! D"},
      {0.00f, 0.33f, "D", ""}, {0.33f, 0.66f, "D", ""}, {0.66f, 0.99f, "A", "NEW RANK! B"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    const auto [current, announced] = CompleteAndWatch();
    const auto& data = scene.progress.Data;
    EXPECT_NEAR(data.PrevRankProgress, step.from, 1e-4f) << "level " << i + 1;
    EXPECT_EQ(current, step.current) << "level " << i + 1;
    EXPECT_EQ(announced, step.announced) << "level " << i + 1;
    const bool completed = *step.announced != '\0';
    EXPECT_NEAR(data.RankProgress, completed ? 0.0f : step.to, 1e-4f) << "a full bar is emptied after the screen";
  }
  EXPECT_EQ(scene.progress.Data.Level, 9);
  EXPECT_EQ(scene.progress.Data.PrevRank, 1);
  EXPECT_EQ(scene.progress.Data.Rank, 2);
}

TEST_F(Completion, NamesTheWonLevelThenAdvancesTheCounterAndWrapsTheSlot) {
  scene.progress.Data.Level = 4;
  scene.progress.Data.Env = 2;  // the last slot
  scene.progress.Data.PrevScore = 1000;
  scene.progress.Data.Score = 1750;
  rule.Complete();

  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].first, Platform::ProgressionStatus::Complete);
  EXPECT_EQ(analytics.events[0].second, "Level_5");
  EXPECT_EQ(scene.progress.Data.Level, 5);
  EXPECT_EQ(scene.progress.Data.Env, 0);
  EXPECT_TRUE(scene.win->GetGameObject().ActiveSelf());
  EXPECT_EQ(scene.win->totalScoreLabel->GetText(), "MONEY: 1750");
  scene.Step(60);
  EXPECT_EQ(scene.win->scoreLabel->GetText(), "+750") << "the earnings count from PrevScore";
  // Saved at once, so a kill on the win screen keeps the level just won.
  const auto saved =
      Platform::ReadJson<Tarvello::GameProgress::ProgressData>(scene.store.GetString(Tarvello::GameProgress::Token));
  ASSERT_TRUE(saved) << "the completed level was not saved";
  EXPECT_EQ(saved->Level, 5);
  EXPECT_EQ(saved->Env, 0);
}

}  // namespace
