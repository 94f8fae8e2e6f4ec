// The bot on vehicle levels: the perfect policy finds what every load hides and wins; the others judge blind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "devtools/bot/Bot.h"
#include "platform/render/MeshRenderer.h"
#include "tests/modes/vehicle/VehicleGame.h"

namespace VehicleTests {
namespace {

using Tarvello::Bot::BotPolicy;

struct BotRun {
  std::vector<std::string> outcomes;
  int money = 0;
  std::vector<std::string> flashed;  // the loads whose restricted item flashed at the arrest, in order
};

bool Flashing(VehicleGame& game) {
  auto* car = game.World().FindObjectOfType<Tarvello::CarController>();
  if (!car) return false;
  for (auto* renderer : car->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>())
    if (renderer->SharedMaterial() && renderer->SharedMaterial()->Name() == "HighlightedMaterial") return true;
  return false;
}

// Plays `attempts` vehicle levels from the first load on, driving the game through the headless pointer.
BotRun Play(BotPolicy policy, int attempts) {
  VehicleGame game;
  game.Start();
  game.State().SetCarsLookupCurrentProgress(0);
  std::ostringstream out;
  Tarvello::Bot::Bot bot(*game.session, {.attempts = attempts, .policy = policy, .seed = 3}, out);
  game.backend.Input().SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });
  BotRun run;
  for (int frame = 0; frame < 60 * 60 * 10 && !bot.Finished(); ++frame) {
    game.Step();
    if (!bot.Finished() && Flashing(game) && (run.flashed.empty() || run.flashed.back() != game.LoadOnCar()))
      run.flashed.push_back(game.LoadOnCar());
  }
  game.backend.Input().SetDriver({});
  for (const auto& report : bot.Reports()) run.outcomes.push_back(report.outcome);
  run.money = game.Progress().Data.Score;
  return run;
}

TEST(VehicleBot, ThePerfectPolicyFindsWhatEveryLoadHidesAndWinsEachLevel) {
  // Three levels take nine cars: every load of the catalogue once, and the first twice.
  const BotRun run = Play(BotPolicy::Perfect, 3);
  EXPECT_EQ(run.outcomes, (std::vector<std::string>{"won", "won", "won"}));
  EXPECT_EQ(run.money, 3 * 750);
  // Each restricted car was arrested with the lens resting on what it hides.
  EXPECT_EQ(run.flashed, (std::vector<std::string>{"CarLoad0", "CarLoad2", "CarLoad4", "CarLoad6", "CarLoad0"}));
}

TEST(VehicleBot, BlindPoliciesFailWhereTheFirstLevelsLoadsSayTheyMust) {
  struct Case {
    BotPolicy policy;
    int money;  // the first car carries a pistol, the second is clean
  };
  for (const Case& c : {Case{BotPolicy::AlwaysPass, 0}, Case{BotPolicy::AlwaysArrest, 250}}) {
    const BotRun run = Play(c.policy, 1);
    EXPECT_EQ(run.outcomes, std::vector<std::string>{"failed"});
    EXPECT_EQ(run.money, c.money);
  }
}

TEST(VehicleBot, AnIdleBotRunsOutOfTimeOnTheFirstCar) {
  const BotRun run = Play(BotPolicy::Idle, 1);
  EXPECT_EQ(run.outcomes, std::vector<std::string>{"failed"});
}

}  // namespace
}  // namespace VehicleTests
