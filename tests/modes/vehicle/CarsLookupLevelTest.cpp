// A vehicle level played through the pointer on the real scene: verdicts, arrests, moves, time, loads, rewards.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "tests/modes/vehicle/VehicleGame.h"

namespace VehicleTests {
namespace {

// One flashing renderer anywhere under the item is enough, and renderers without a material are
// passed over. The answer holds for the current frame, so a caller has to ask on each frame to
// catch a flash that comes and goes.
bool Flashing(const Tarvello::Characters::ScanTargetItem& item) {
  for (auto* renderer : item.GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>())
    if (renderer->SharedMaterial() && renderer->SharedMaterial()->Name() == "HighlightedMaterial") return true;
  return false;
}

// The margin of 0.01 above the resting scale of 1 keeps rounding from passing for a pulse. Like
// Flashing, it sees one frame at a time.
bool AnyIconPulsing(Tarvello::UI::MainControlsPanel& controls) {
  for (const auto& icon : controls.restrictedItemIcons)
    if (icon->GetTransform().LocalScale().x > 1.01f) return true;
  return false;
}

TEST(VehicleLevel, ThreeRightVerdictsWinTheLevel) {
  VehicleGame game;
  game.Launch();
  // The score is compared with its value after the launch, so the test does not depend on the
  // profile starting at zero.
  const int scoreBefore = game.Progress().Data.Score;
  EXPECT_EQ(game.Ui().clipboardPanel->line->GetText(), "Turn back any car that carries these!")
      << "the cars' own words";
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Door);
  std::vector<std::string> loads;
  // Equal paints collapse into one entry, so three entries mean three different colours. The
  // components are copied into a vector because glm's vec4 has no ordering for a set to use.
  std::set<std::vector<float>> paints;  // each car of the level looks different
  for (int car = 0; car < 3; ++car) {
    // Load and paint are read before the verdict, since judging a car brings on the next one.
    loads.push_back(game.LoadOnCar());
    const glm::vec4 paint = game.Car().paintedParts.front()->SharedMaterial()->Color();
    paints.insert({paint.x, paint.y, paint.z});
    game.Judge(true);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"CarLoad0", "CarLoad1", "CarLoad2"}));
  EXPECT_EQ(paints.size(), 3u);
  EXPECT_TRUE(game.WinScreen().ActiveInHierarchy());
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  EXPECT_FALSE(game.Controls().GetGameObject().ActiveInHierarchy());
  // Three cars at 250 points each.
  EXPECT_EQ(game.Progress().Data.Score - scoreBefore, 750);
  EXPECT_EQ(game.Progress().Data.PrevScore, scoreBefore);
  EXPECT_EQ(game.Progress().Data.Level, 1);
  EXPECT_EQ(game.CarsCurrent(), 3) << "already past the level's three loads";
}

TEST(VehicleLevel, AWrongVerdictOnTheSecondCarEndsTheLevelThereKeepingTheFirstCarsScore) {
  struct Case {
    // From load 0 the second car carries load 1, which is clean, so the wrong verdict arrests it.
    // From load 1 it carries load 2, which is restricted, so the wrong verdict lets it through.
    int firstLoad;  // the second car's load is clean (arrested) or restricted (let through)
    std::string message;
  };
  for (const Case& c :
       {Case{0, "You've arrested an innocent person!"}, Case{1, "You've missed a restricted object."}}) {
    VehicleGame game;
    game.Launch(c.firstLoad);
    const int scoreBefore = game.Progress().Data.Score;
    game.CloseClipboard();
    ASSERT_TRUE(game.WaitForInspection());
    game.Judge(true);
    // Remembered so that the check after twenty seconds can tell whether a third load has replaced
    // it.
    const std::string secondLoad = game.LoadOnCar();
    game.Judge(false);
    EXPECT_TRUE(game.FailScreen().ActiveInHierarchy());
    EXPECT_EQ(game.FailMessage(), c.message);
    EXPECT_TRUE(game.Ui().failPanel->_skipButton->GetGameObject().ActiveSelf());
    // More time would not undo a wrong verdict, so skipping is the offer here; the countdown test
    // expects the add-time button instead.
    EXPECT_FALSE(game.Ui().failPanel->_addTimeButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(game.Progress().Data.Score - scoreBefore, 250);
    EXPECT_EQ(game.CarsCurrent(), c.firstLoad) << "a restart replays the level from its first load";

    // The car has gone and no third car comes, however long the fail screen stays up.
    game.Step(20 * 60);
    EXPECT_EQ(game.LoadOnCar(), secondLoad);
    EXPECT_FALSE(game.Inspecting());
    EXPECT_FALSE(game.WinScreen().ActiveInHierarchy());
    EXPECT_EQ(game.Progress().Data.Level, 0);
  }
}

TEST(VehicleLevel, ArrestOnADetectedItemFlashesItPulsesItsIconAndMovesTheCarTwoSecondsLater) {
  VehicleGame game;
  game.Launch(0);  // the pistol is in the trunk
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Move(false);
  ASSERT_EQ(game.Camera().CurrentPlace(), Place::Trunk);
  ASSERT_TRUE(game.SweepForRestricted());
  // Taken before the verdict, so the loop below watches this very item whatever the detector
  // reports later.
  Tarvello::Characters::ScanTargetItem* item = game.Detector().CurrentItem();
  EXPECT_EQ(item->GetGameObject().Name(), "Pistol");

  game.Verdict(false);
  const double arrestedAt = game.Now();
  bool flashed = false, pulsed = false;
  // Stops at 1.9 s, short of the two-second mark, so the car's position can be checked exactly on
  // each frame. Flash and pulse are gathered over the whole stretch because either may be off in a
  // given frame.
  while (game.Now() - arrestedAt < 1.9) {
    flashed = flashed || Flashing(*item);
    pulsed = pulsed || AnyIconPulsing(game.Controls());
    EXPECT_EQ(game.Car().GetTransform().Position(), glm::vec3(0.0f)) << game.Now() - arrestedAt;
    game.Step();
  }
  EXPECT_TRUE(flashed);
  EXPECT_TRUE(pulsed);
  ASSERT_TRUE(game.StepUntil([&] { return game.Car().GetTransform().Position().x > 0.0f; }, 30));
  // The tolerance is three frames, 0.05 s.
  EXPECT_NEAR(game.Now() - arrestedAt, 2.0, 3.0 / 60.0);
  // Turned aside within 1/1.5 s: the rig's forward axis along world -x, the car's nose along +x.
  game.Step(45);
  // 45 frames are 0.75 s, a little longer than the turn of about 0.67 s, so the turn should be
  // over. A limit of -0.99 leaves about 8 degrees of slack.
  EXPECT_LT(game.Car().GetTransform().Forward().x, -0.99f);
  EXPECT_GT(game.Car().GetTransform().Position().x, 5.0f);
  // Then judged like any arrest, the barrier shut.
  ASSERT_TRUE(game.WaitForNextCarOrEnd());
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  EXPECT_EQ(game.LoadOnCar(), "CarLoad1");
  EXPECT_EQ(game.Level().barrierAnimator->CurrentStateName(), "Closed");
}

TEST(VehicleLevel, HoldingACameraButtonDoesNothingUntilItIsReleased) {
  VehicleGame game;
  game.Launch();
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  const glm::vec2 at = game.CentreOf(*game.Controls().RotateRightBtn);
  // Events are stamped with the frame that should read them. The press belongs to the next frame;
  // after 90 steps the release at frame + 91 is again the next one, so the single step that
  // follows handles it.
  const int64_t frame = game.World().GetTime().frameCount;
  game.backend.Input().PointerDown(frame + 1, at);
  game.Step(90);
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Door);
  // The drag is still on, which shows that the hold has not started a move in secret.
  EXPECT_TRUE(game.Input().Enabled());
  game.backend.Input().PointerUp(frame + 91, at);
  game.Step();
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Hood);
  EXPECT_FALSE(game.Input().Enabled()) << "the drag waits for the arrival";
  ASSERT_TRUE(game.WaitForInspection());
}

TEST(VehicleLevel, TheCameraGoesRoundTheRingAndAReleaseDuringAMoveIsIgnored) {
  VehicleGame game;
  game.Launch();
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  std::vector<Place> places;
  for (int i = 0; i < 3; ++i) {
    game.Move(true);
    places.push_back(game.Camera().CurrentPlace());
  }
  EXPECT_EQ(places, (std::vector<Place>{Place::Hood, Place::Trunk, Place::Door}));

  // Two releases in quick succession: the second falls while the camera is moving and does not count.
  game.Click(*game.Controls().RotateLeftBtn);
  // Going left leads from door to trunk and then to hood, so a second release that counted would
  // leave the camera at the hood.
  game.Click(*game.Controls().RotateLeftBtn);
  ASSERT_TRUE(game.WaitForInspection());
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Trunk);
}

TEST(VehicleLevel, AVerdictWhileTheCameraMovesSendsTheCarOnAndGivesNoControlsBackUntilTheNextCar) {
  VehicleGame game;
  game.Launch(1);  // a clean car: passing it is right
  const int scoreBefore = game.Progress().Data.Score;
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Click(*game.Controls().RotateRightBtn);
  // Given while the camera is still on its way, so its arrival falls inside the loop below. That
  // arrival must not bring back the buttons or the drag for a car already judged.
  game.Verdict(true);
  int frames = 0;
  // The load's name changes when the next car's load is placed, which ends the loop. The cap of
  // 600 frames keeps a car that never leaves from hanging the test.
  while (game.LoadOnCar() == "CarLoad1" && frames++ < 600) {
    EXPECT_FALSE(game.Controls().PassBtn->ActiveInHierarchy()) << frames;
    EXPECT_FALSE(game.Input().Enabled()) << frames;
    game.Step();
  }
  ASSERT_TRUE(game.WaitForInspection());
  EXPECT_EQ(game.LoadOnCar(), "CarLoad2");
  EXPECT_EQ(game.Camera().CurrentPlace(), Place::Door);
  EXPECT_EQ(game.Progress().Data.Score - scoreBefore, 250);
}

TEST(VehicleLevel, EachCarGetsItsOwnFullCountdownWhenItsLoadIsPlaced) {
  VehicleGame game;
  game.Launch();
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Step(40 * 60 + 30);
  // 2430 frames are 40.5 s, which leaves 19.5 s of the minute; the label drops the fraction.
  EXPECT_EQ(game.Controls().timerLabel->GetText(), "00:19");
  game.Judge(true);
  game.Step();
  // A frame or so into the new minute a little under 60 s is left, and dropping the fraction gives
  // 59.
  EXPECT_EQ(game.Controls().timerLabel->GetText(), "00:59") << "not the 20 seconds left over";
  // The second car runs out a full minute after it was placed.
  game.Step(FramesPerCar - 60);
  // The steps above stop about a second short of the car's full time, so the level must still be
  // running.
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  game.WaitForTimeOut();
  EXPECT_EQ(game.FailMessage(), "Time is up!");
  EXPECT_TRUE(game.Ui().failPanel->_addTimeButton->GetGameObject().ActiveSelf());
}

TEST(VehicleLevel, LoadsWrapAroundTheCatalogueAndTheNextLevelStartsAfterThem) {
  VehicleGame game;
  game.Launch(3);
  // Cut to four loads while index 3 still exists. The level then takes 3, 0 and 1, and the
  // position ends at (3 + 3) mod 4 = 2, where the next level has to begin.
  game.Level().itemSetPrefabs.resize(4);
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  std::vector<std::string> loads;
  for (int car = 0; car < 3; ++car) {
    loads.push_back(game.LoadOnCar());
    game.Judge(true);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"CarLoad3", "CarLoad0", "CarLoad1"}));
  EXPECT_EQ(game.CarsCurrent(), 2);
  game.PressNextLevel();
  ASSERT_TRUE(
      game.StepUntil([&] { return game.World().SceneLoadCount() >= 4 && game.Clipboard().ActiveInHierarchy(); }));
  game.Step();
  EXPECT_EQ(game.CarsStart(), 2);
}

TEST(VehicleLevel, ARestartAfterAFailureReplaysTheSameLoads) {
  VehicleGame game;
  game.Launch(2);
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Judge(true);
  game.Judge(false);
  ASSERT_TRUE(game.FailScreen().ActiveInHierarchy());
  // Counted before the button is pressed, so the wait ends on a newly loaded scene and not on the
  // one that failed.
  const int loads = game.World().SceneLoadCount();
  game.PressRestart();
  ASSERT_TRUE(
      game.StepUntil([&] { return game.World().SceneLoadCount() > loads && game.Clipboard().ActiveInHierarchy(); }));
  game.Step();
  EXPECT_EQ(game.CarsStart(), 2);
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  // The failure came on the second car, with CarLoad3, yet the replay begins at CarLoad2 again and
  // reaches CarLoad3 after it.
  EXPECT_EQ(game.LoadOnCar(), "CarLoad2");
  game.Judge(true);
  EXPECT_EQ(game.LoadOnCar(), "CarLoad3");
}

TEST(VehicleLevel, TheSkipRewardWinsTheLevelAndKeepsTheLoadCounters) {
  VehicleGame game;
  game.Launch(5);
  const int scoreBefore = game.Progress().Data.Score;
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  game.Judge(true);
  game.Judge(false);
  // The failure has already put the position back to the level's first load, and the skip has to
  // leave it there.
  ASSERT_EQ(game.CarsCurrent(), 5);
  game.PressSkip();
  ASSERT_TRUE(game.StepUntil([&] { return game.WinScreen().ActiveInHierarchy(); }, 60));
  EXPECT_FALSE(game.FailScreen().ActiveInHierarchy());
  EXPECT_EQ(game.Progress().Data.Level, 1);
  EXPECT_EQ(game.Progress().Data.Score - scoreBefore, 250) << "nothing for the misjudged car";
  // A level won by verdicts moves the position on by three; one won by the skip raises Level but
  // leaves both counters at 5.
  EXPECT_EQ(game.CarsCurrent(), 5);
  EXPECT_EQ(game.CarsStart(), 5);
}

TEST(VehicleLevel, AStoredLoadPositionPastTheCatalogueWrapsIntoIt) {
  VehicleGame game;
  game.Launch(11);  // eight loads in the scene
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  // 11 mod 8 is 3.
  EXPECT_EQ(game.LoadOnCar(), "CarLoad3");
  // The position moves on when a load is placed, before any verdict, and it counts from the
  // wrapped 3, so it reads 4 and not 12.
  EXPECT_EQ(game.CarsCurrent(), 4);
}

}  // namespace
}  // namespace VehicleTests
