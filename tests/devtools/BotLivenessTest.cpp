// The bot as a liveness check: an attempt that can reach no outcome stops the run and says where it stood.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameFixture.h"
#include "devtools/bot/Bot.h"
#include "platform/ui/Button.h"
#include "ui/UIController.h"

namespace {

// A fail screen whose restart button never comes up leaves the bot nothing to press: the attempt has
// no outcome, and the run must end on its own once the allowed game time has gone by.
TEST(BotLiveness, AnAttemptWithNoWayOutEndsTheRunNamingTheAttemptTheSceneAndTheScreensUp) {
  GameFixture game;
  game.Start();
  std::ostringstream reports;
  Tarvello::Bot::Bot bot(*game.session, {.attempts = 1, .policy = Tarvello::Bot::BotPolicy::Idle, .seed = 3}, reports);
  game.backend.Input().SetDriver([&](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });
  const int limit = static_cast<int>((Tarvello::Bot::Bot::StallSeconds + 60.0) * 60.0);
  for (int frame = 0; frame < limit && !bot.Finished(); ++frame) {
    game.Step();
    auto* ui = game.World().FindObjectOfType<Tarvello::UI::UIController>();
    if (ui && ui->failPanel && ui->failPanel->restartButton)
      ui->failPanel->restartButton->GetGameObject().SetActive(false);
  }
  game.backend.Input().SetDriver({});

  ASSERT_TRUE(bot.Finished()) << "the bot waited for ever";
  EXPECT_TRUE(bot.Reports().empty()) << reports.str();
  EXPECT_GE(game.World().GetTime().time, Tarvello::Bot::Bot::StallSeconds) << "stopped before its time";
  const std::string& stalled = bot.Stalled();
  for (const char* part : {"attempt 1 (level 1)", "15 minutes", "scene Passenger", "screens up: ", "fail"})
    EXPECT_NE(stalled.find(part), std::string::npos) << "'" << part << "' missing from: " << stalled;
  EXPECT_TRUE(game.session->GetEngine().QuitRequested()) << "the run goes on after the stall";
}

}  // namespace
