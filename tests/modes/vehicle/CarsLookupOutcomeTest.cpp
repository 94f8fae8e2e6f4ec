// Exactly one outcome per vehicle level: the timings where a time-out could add a second failure, or a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/modes/vehicle/VehicleGame.h"

namespace VehicleTests {
namespace {

// Every fail message comes with a heavy haptic, so the haptics count the fail screens shown.
struct OutcomeGame : VehicleGame {
  int FailScreensShown() {
    const auto& played = backend.Haptics().Played();
    return static_cast<int>(std::count(played.begin(), played.end(), Platform::HapticKind::HeavyImpact));
  }
  // The first car under inspection.
  void FirstCar(int load = 0) {
    Launch(load);
    CloseClipboard();
    ASSERT_TRUE(WaitForInspection());
  }
  // A verdict given `framesLeft` frames before the car's countdown would run out, then until what follows.
  void LateVerdict(bool right, int framesLeft) {
    Step(FramesPerCar - framesLeft - 2);  // the click lands on the second frame
    Judge(right);
  }
  void RunOn(int seconds) { Step(seconds * 60); }
};

TEST(VehicleOutcome, AClipboardLeftUpPastAMinuteCostsNothing) {
  OutcomeGame game;
  game.Launch();
  game.RunOn(75);
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Step();
  EXPECT_EQ(game.Controls().timerLabel->GetText(), "00:59");
  EXPECT_EQ(game.FailScreensShown(), 0);
}

TEST(VehicleOutcome, ARightVerdictOnTheLastCarJustBeforeTheEndOfItsTimeOnlyWins) {
  OutcomeGame game;
  game.FirstCar();
  game.Judge(true);
  game.Judge(true);
  game.LateVerdict(true, 3);
  game.RunOn(5);
  EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  EXPECT_EQ(game.FailScreensShown(), 0);
  EXPECT_EQ(game.Progress().Data.Level, 1);
}

TEST(VehicleOutcome, AWrongVerdictJustBeforeTheEndOfTheTimeFailsOnceWithTheSkipOffer) {
  OutcomeGame game;
  game.FirstCar();
  game.LateVerdict(false, 3);  // the first load is restricted: let through
  game.RunOn(5);
  EXPECT_EQ(game.FailScreensShown(), 1);
  EXPECT_EQ(game.FailMessage(), "You've missed a restricted object.");
  EXPECT_TRUE(game.Ui().failPanel->_skipButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(game.Ui().failPanel->_addTimeButton->GetGameObject().ActiveSelf());
}

TEST(VehicleOutcome, ARightVerdictJustBeforeTheEndOfTheTimeBringsTheNextCarWithAFullCountdown) {
  OutcomeGame game;
  game.FirstCar();
  game.LateVerdict(true, 3);
  EXPECT_TRUE(game.Inspecting());
  EXPECT_EQ(game.LoadOnCar(), "CarLoad1");
  game.RunOn(50);
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  EXPECT_EQ(game.FailScreensShown(), 0);
  game.Judge(true);
  game.Judge(true);
  EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
}

TEST(VehicleOutcome, TheArrestFlashMayOutlastTheTimeAndTheCarIsStillJudged) {
  OutcomeGame game;
  game.FirstCar(0);  // a pistol in the trunk
  game.Move(false);
  ASSERT_TRUE(game.SweepForRestricted());
  // Let the clock run down to a second before the end, then arrest on the item: the car leaves after 2 s.
  game.StepUntil([&] { return game.Controls().timerLabel->GetText() == "00:00"; }, FramesPerCar);
  game.Verdict(false);
  ASSERT_TRUE(game.WaitForNextCarOrEnd());
  EXPECT_TRUE(game.Inspecting());
  EXPECT_EQ(game.LoadOnCar(), "CarLoad1");
  EXPECT_EQ(game.FailScreensShown(), 0);
}

TEST(VehicleOutcome, ATimeOutDuringAMoveHoldsTheInspectionUntilTheAddTimeReward) {
  OutcomeGame game;
  game.FirstCar();
  game.Step(FramesPerCar - 30);
  game.Click(*game.Controls().RotateRightBtn);  // the move takes longer than the time left
  game.WaitForTimeOut();
  game.RunOn(3);  // the camera has arrived at the hood behind the fail screen
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Hood);
  EXPECT_FALSE(game.Input().Enabled());
  EXPECT_FALSE(game.Detector().GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(game.Controls().GetGameObject().ActiveInHierarchy());

  game.PressAddTime();
  ASSERT_TRUE(game.WaitForInspection());
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  game.Step();
  EXPECT_EQ(game.Controls().timerLabel->GetText(), "01:59");
  game.Judge(true);
  game.Judge(true);
  game.Judge(true);
  EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
  EXPECT_EQ(game.FailScreensShown(), 1);
}

TEST(VehicleOutcome, AfterTheAddTimeRewardTheCarsToComeTakeTheLoadsThatFollow) {
  OutcomeGame game;
  game.FirstCar(4);
  game.WaitForTimeOut();
  EXPECT_EQ(game.CarsCurrent(), 4) << "a restart would replay the level";
  game.PressAddTime();
  ASSERT_TRUE(game.WaitForInspection());
  std::string loads = game.LoadOnCar();
  for (int car = 0; car < 3; ++car) {
    game.Judge(true);
    if (car < 2) loads += " " + game.LoadOnCar();
  }
  EXPECT_EQ(loads, "CarLoad4 CarLoad5 CarLoad6");
  EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
  EXPECT_EQ(game.CarsCurrent(), 7);
}

TEST(VehicleOutcome, ARewardForTheOtherKindOfFailureChangesNothing) {
  {
    OutcomeGame game;
    game.FirstCar();
    game.Judge(false);
    game.Ui().failPanel->TimeAdded.Raise();  // extra time is only for a time-out
    game.RunOn(70);
    EXPECT_FALSE(game.Controls().PassBtn->ActiveInHierarchy());
    EXPECT_FALSE(game.WinScreen().ActiveInHierarchy());
    EXPECT_EQ(game.FailScreensShown(), 1);
    game.PressSkip();  // the skip the screen offers still wins
    EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
  }
  {
    OutcomeGame game;
    game.FirstCar();
    game.WaitForTimeOut();
    game.Ui().failPanel->ContinueGame.Raise();  // a skip is only for a wrong verdict
    game.RunOn(2);
    EXPECT_FALSE(game.WinScreen().ActiveInHierarchy());
    EXPECT_EQ(game.Progress().Data.Level, 0);
  }
}

}  // namespace
}  // namespace VehicleTests
