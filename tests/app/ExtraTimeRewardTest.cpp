// The extra-time reward in every mode, played through the pointer on the real content.
#include <gtest/gtest.h>

#include <string>

#include "tests/screening/PassengerGame.h"

namespace {

using ScreeningTests::PassengerGame;

constexpr int FramesPerSecond = 60;

// "mm:ss" back to seconds.
int ShownSeconds(const std::string& timer) {
  return std::stoi(timer.substr(0, 2)) * 60 + std::stoi(timer.substr(3, 2));
}

// Steps until the time has run out, closing the clipboard on the way as a player would.
bool PlayUntilTimeUp(PassengerGame& game, int limitSeconds) {
  return game.StepUntil(
      [&] {
        auto& ui = game.Ui();  // the slot's mode may load a scene of its own first
        if (game.Showing(*ui.clipboardPanel) && game.View().CanPress(ui.clipboardPanel->closeButton->GetGameObject()))
          game.Tap(ui.clipboardPanel->closeButton->GetGameObject());
        return game.Showing(*ui.failPanel) && ui.failPanel->messageLabel->GetText() == "Time is up!";
      },
      limitSeconds * FramesPerSecond);
}

// Half a minute on the fail screen, then the reward and its ad; the seconds shown once play has resumed.
int TakeTheRewardLate(PassengerGame& game) {
  game.Step(30 * FramesPerSecond);
  game.Tap(game.Ui().failPanel->_addTimeButton->GetGameObject());
  EXPECT_TRUE(game.StepUntil([&] { return !game.Showing(*game.Ui().failPanel); }, 20 * FramesPerSecond))
      << "the rewarded ad pays out";
  game.Step(2);
  return ShownSeconds(game.Ui().mainControlsPanel->timerLabel->GetText());
}

// Each reward gives two minutes of play from the moment play resumes: the fail screen and the ad take
// none of them, and a second reward gives as much as the first.
TEST(ExtraTimeReward, EachRewardGivesTwoMinutesOfPlayInEveryMode) {
  const struct {
    const char* mode;
    int kind;  // the level slot's kind
  } modes[] = {{"passenger", 0}, {"baggage", 3}, {"vehicle", 4}, {"dogs", 5}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    PassengerGame game;
    game.content.GameConfig().gameSettings.levelsSequence = {m.kind};
    game.Launch();
    ASSERT_TRUE(PlayUntilTimeUp(game, 120));
    for (const char* reward : {"first", "second"}) {
      SCOPED_TRACE(reward);
      const int shown = TakeTheRewardLate(game);
      EXPECT_GE(shown, 119);
      EXPECT_LE(shown, 120);
      const double resumedAt = game.Now();
      ASSERT_TRUE(PlayUntilTimeUp(game, 125));
      EXPECT_NEAR(game.Now() - resumedAt, 120.0, 0.1) << "all of it is play time";
    }
  }
}

}  // namespace
