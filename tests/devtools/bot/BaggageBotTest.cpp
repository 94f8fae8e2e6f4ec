// The bot in a baggage level, through the pointer only: each policy's verdicts, and the pan that sweeps the bags.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <glm/geometric.hpp>

#include "app/GameFixture.h"
#include "devtools/bot/Bot.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "ui/UIController.h"

namespace {

using Tarvello::Bot::BotPolicy;

struct Outcome {
  std::string outcome;
  std::string failMessage;  // the fail screen's text, when it came up
  int money = 0;
  float pannedFarthest = 0.0f;  // how far the camera went from where it started
};

// One attempt of the first baggage level (a clean bag, a bag with a knife, a clean bag), with the bot
// driving the headless pointer as --autoplay does.
Outcome PlayOnce(BotPolicy policy) {
  GameFixture game;
  game.content.GameConfig().gameSettings.levelsSequence = {3, 0};
  Tarvello::GameSession& session = game.Start();
  std::ostringstream lines;
  Tarvello::Bot::Bot bot(session, {.attempts = 1, .policy = policy, .seed = 5}, lines);
  Outcome result;
  game.backend.Input().SetDriver([&](int64_t, std::vector<Platform::InputEvent>& events) {
    auto* camera = game.World().FindObjectOfType<Tarvello::BaggageClaimCameraController>();
    if (camera)
      result.pannedFarthest =
          std::max(result.pannedFarthest, glm::distance(camera->GetTransform().Position(), camera->InitialPosition()));
    auto* ui = game.World().FindObjectOfType<Tarvello::UI::UIController>();
    if (ui && ui->failPanel->GetGameObject().ActiveInHierarchy())
      result.failMessage = ui->failPanel->messageLabel->GetText();
    bot.Drive(events);
  });
  for (int frame = 0; frame < 20000 && !bot.Finished(); ++frame) game.Step();
  game.backend.Input().SetDriver({});
  EXPECT_TRUE(bot.Finished());
  if (!bot.Reports().empty()) {
    EXPECT_EQ(bot.Reports().front().mode, "baggage");
    result.outcome = bot.Reports().front().outcome;
    result.money = bot.Reports().front().money;
  }
  return result;
}

TEST(BaggageBot, EachPolicyPlaysTheLevelToItsOwnEnd) {
  struct Case {
    BotPolicy policy;
    const char* outcome;
    const char* failMessage;
    int money;
    bool pans;
  };
  const Case cases[] = {
      {BotPolicy::Perfect, "won", "", 750, true},
      {BotPolicy::AlwaysPass, "failed", "You've missed a restricted object.", 250, true},
      {BotPolicy::AlwaysArrest, "failed", "You've arrested an innocent person!", 0, true},
      {BotPolicy::Idle, "failed", "Time is up!", 0, false},
  };
  for (const Case& c : cases) {
    const Outcome played = PlayOnce(c.policy);
    const std::string what = "policy " + std::to_string(static_cast<int>(c.policy));
    EXPECT_EQ(played.outcome, c.outcome) << what;
    EXPECT_EQ(played.failMessage, c.failMessage) << what;
    EXPECT_EQ(played.money, c.money) << what;
    EXPECT_EQ(played.pannedFarthest > 0.1f, c.pans) << what << ": panned " << played.pannedFarthest;
  }
}

TEST(BaggageBot, TheRandomPolicyEndsTheLevelOneWayOrTheOther) {
  const Outcome played = PlayOnce(BotPolicy::Random);
  EXPECT_TRUE(played.outcome == "won" || played.outcome == "failed") << played.outcome;
  EXPECT_GT(played.pannedFarthest, 0.1f);
}

}  // namespace
