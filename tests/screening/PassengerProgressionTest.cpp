// A passenger level among others: its analytics events, the routing start-up, and ranks over many levels.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/bot/Bot.h"
#include "platform/json/JsonRecord.h"
#include "screening/camera/CameraController.h"
#include "tests/screening/PassengerGame.h"

namespace ScreeningTests {
namespace {

// "Start Level_1", ... from the analytics file, in order.
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& folder) {
  std::vector<std::string> events;
  // A file that does not exist leaves the stream failed, so the loop never runs and the result is
  // empty instead of an error.
  std::ifstream in(folder / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    // Each line is parsed as a JSON document of its own, and a blank or cut-off line makes parse
    // throw and fails the test.
    const nlohmann::json event = nlohmann::json::parse(line);
    events.push_back(event["status"].get<std::string>() + " " + event["name"].get<std::string>());
  }
  return events;
}

// Start at the first passenger level of a run and after each won one; a restart sends none.
TEST(PassengerProgression, AnalyticsNameTheLevelCountedFromOne) {
  PassengerGame game;
  game.options.analytics = true;
  game.StartLevel();
  game.CloseClipboard();
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().failPanel); })) << "the time runs out";
  game.Step(15);
  game.Tap(game.Ui().failPanel->restartButton->GetGameObject());
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().clipboardPanel); }));
  game.CloseClipboard();
  for (int passenger = 0; passenger < 3; ++passenger) {
    game.AwaitInspection();
    game.Judge(true);
  }
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().winPanel); }));
  game.Step(15);
  game.Tap(*game.Ui().winPanel->nextLevelButton);
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().clipboardPanel); }));
  // The whole list is compared, so an extra or misplaced event fails as well: the restart after
  // "Fail Level_1" must not add a second "Start Level_1".
  EXPECT_EQ(AnalyticsEvents(game.data.Path()),
            (std::vector<std::string>{"Start Level_1", "Fail Level_1", "Complete Level_1", "Start Level_2"}));
}

// A slot of the vehicle mode: scene 0 takes the bonus time and leaves, touching nothing else.
TEST(PassengerProgression, AnotherModesSlotLeavesSceneZeroAtOnce) {
  PassengerGame game;
  game.options.analytics = true;
  game.content.GameConfig().gameSettings.levelsSequence = {0, 4};
  game.Launch();
  game.Progress().Data.Env = 1;
  // The two scores differ so that a level start copying Score into PrevScore would show up as 500
  // where 100 is expected below.
  game.Progress().Data.Score = 500;
  game.Progress().Data.PrevScore = 100;
  game.State().AdditionalTime = 30;
  // Taken after Launch, so whatever the launch itself logged is in both lists and only events
  // added by scene 0 make them differ.
  const std::vector<std::string> before = AnalyticsEvents(game.data.Path());
  game.World().LoadScene(0);
  game.Step();

  ASSERT_EQ(game.World().ActiveSceneIndex(), 0) << "scene 0 has started and asked for scene 2";
  EXPECT_TRUE(game.World().HasPendingSceneLoad());
  EXPECT_EQ(game.State().AdditionalTime, 0);
  EXPECT_TRUE(game.World().FindObjectsOfType<Tarvello::Characters::Character>().empty()) << "nobody spawned";
  const auto& ui = game.Ui();
  // A subscriber on one of these events would mean that scene 0 went on to wire up its level
  // before leaving.
  EXPECT_FALSE(ui.NextLevel.HasSubscribers() || ui.RestartLevel.HasSubscribers() || ui.Pass.HasSubscribers() ||
               ui.ClipboardHidden.HasSubscribers() || ui.failPanel->ContinueGame.HasSubscribers() ||
               ui.failPanel->TimeAdded.HasSubscribers());
  EXPECT_FALSE(game.Scene().Resolve<Tarvello::Components::CameraController>().IntroFinished.HasSubscribers());
  EXPECT_EQ(game.Progress().Data.PrevScore, 100);
  EXPECT_EQ(AnalyticsEvents(game.data.Path()), before);
  // The scene change is still pending after the first step; this second one carries it out.
  game.Step();
  EXPECT_EQ(game.World().ActiveSceneIndex(), 2);
}

// Nine won levels: the bar takes three levels per rank; the third announces ranks[Rank] and the next
// levels show ranks[PrevRank] as current.
TEST(PassengerProgression, NineWonLevelsWalkTheRankLadder) {
  PassengerGame game;
  game.content.GameConfig().gameSettings.levelsSequence = {0, 1, 2};
  game.Launch();
  std::ostringstream lines;
  Tarvello::Bot::Bot bot(*game.session, {.attempts = 9, .policy = Tarvello::Bot::BotPolicy::Perfect, .seed = 3}, lines);
  game.backend.Input().SetDriver([&](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });

  struct Seen {
    float from, to;
    std::string current;
  };
  std::vector<Seen> seen;
  const auto& ranks = game.content.GameConfig().gameSettings.ranks;
  size_t reported = 0;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        // The snapshot is taken when a new report appears, because the progress data and the label
        // hold only the latest level and the next win overwrites them.
        if (bot.Reports().size() > reported) {
          reported = bot.Reports().size();
          const auto& d = game.Progress().Data;
          seen.push_back({d.PrevRankProgress, d.RankProgress, game.Ui().winPanel->rankLabel->GetText()});
        }
        return bot.Finished();
      },
      60000));
  // The driver captures bot by reference, and bot is destroyed before game, so it must be taken
  // off before the test body ends.
  game.backend.Input().SetDriver({});

  const float bars[][2] = {{0.0f, 0.33f}, {0.33f, 0.66f}, {0.66f, 0.0f}};  // a full bar is emptied after its screen
  // Index into ranks for each level: levels 4 and 5 show ranks[1], level 6 ranks[2], levels 7 and
  // 8 ranks[3], level 9 ranks[4]. Each later group of three thus starts two ranks higher, which
  // leads to the 5 and 6 checked at the end.
  const size_t current[] = {0, 0, 0, 1, 1, 2, 3, 3, 4};
  // An assertion, not an expectation, since the loop below indexes seen for nine levels.
  ASSERT_EQ(seen.size(), 9u) << lines.str();
  for (size_t level = 0; level < 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    EXPECT_EQ(bot.Reports()[level].outcome, "won");
    EXPECT_NEAR(seen[level].from, bars[level % 3][0], 1e-4f);
    EXPECT_NEAR(seen[level].to, bars[level % 3][1], 1e-4f);
    EXPECT_EQ(seen[level].current, ranks[current[level]].name);
  }
  EXPECT_EQ(game.Progress().Data.PrevRank, 5);
  EXPECT_EQ(game.Progress().Data.Rank, 6);
}

}  // namespace
}  // namespace ScreeningTests
