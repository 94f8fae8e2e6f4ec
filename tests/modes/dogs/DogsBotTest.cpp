// The bot on dog levels only, through the player's input: what each policy makes of the four shipped presets.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "devtools/bot/Bot.h"
#include "tests/modes/dogs/DogsGame.h"

namespace DogsTests {
namespace {

struct BotGame : DogsGame {
  // Plays `attempts` dog levels in a row and returns the attempts' outcomes.
  std::vector<std::string> Run(Tarvello::Bot::BotPolicy policy, int attempts) {
    content.GameConfig().gameSettings.levelsSequence = {5};
    Start();
    std::ostringstream out;
    Tarvello::Bot::Bot bot(*session, {.attempts = attempts, .policy = policy, .seed = 3}, out);
    backend.Input().SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });
    session->Run(Frames(90.0) * attempts);
    backend.Input().SetDriver({});
    EXPECT_TRUE(bot.Finished()) << out.str();
    std::vector<std::string> outcomes;
    for (const auto& report : bot.Reports()) outcomes.push_back(report.outcome);
    return outcomes;
  }
};

TEST(DogsBot, ThePerfectPolicyWinsEveryPresetAndThePresetsComeRound) {
  BotGame game;
  EXPECT_EQ(game.Run(Tarvello::Bot::BotPolicy::Perfect, 4), std::vector<std::string>(4, "won"));
  EXPECT_EQ(game.Progress().Data.Score, 250 * (3 + 4 + 4 + 5));
  EXPECT_EQ(game.Progress().Data.DogsPreset, 0);
  EXPECT_EQ(game.Progress().Data.Level, 4);
}

// Allowed finds never offer a verdict, so arresting every offered find is right; passing every offered
// find misses the first restricted one; a bot that never pans never makes the dog sniff.
TEST(DogsBot, TheOtherPoliciesGiveTheOutcomesTheirRulesMake) {
  struct Case {
    Tarvello::Bot::BotPolicy policy;
    std::string outcome;
    std::string_view message;
  };
  const Case cases[] = {
      {Tarvello::Bot::BotPolicy::AlwaysArrest, "won", ""},
      {Tarvello::Bot::BotPolicy::AlwaysPass, "failed", Tarvello::UI::FailPanel::MissedRestrictedObject},
      {Tarvello::Bot::BotPolicy::Idle, "failed", Tarvello::UI::FailPanel::TimeIsUp},
  };
  for (const Case& c : cases) {
    BotGame game;
    const auto outcomes = game.Run(c.policy, 1);
    EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
    if (!c.message.empty()) {
      const auto* fail = game.World().FindObjectOfType<Tarvello::UI::FailPanel>(true);
      ASSERT_NE(fail, nullptr);
      EXPECT_EQ(fail->messageLabel->GetText(), c.message);
    }
  }
}

}  // namespace
}  // namespace DogsTests
