// A passenger level on the real content, played through the pointer: verdicts, failures, rewards, first launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/GameProgress.h"
#include "core/services/IInputSource.h"
#include "devtools/bot/PanGesture.h"
#include "platform/json/JsonRecord.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraMath.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/SceneFrameExtractor.h"
#include "screening/camera/CameraController.h"
#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/CharRemoveState.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/LookupState.h"
#include "screening/detector/Detector.h"
#include "screening/scan/ScanTarget.h"
#include "tests/screening/PassengerGame.h"

namespace ScreeningTests {
namespace {

using Tarvello::Characters::CharRemoveState;
using Tarvello::Characters::CharTurnToCopState;
using Tarvello::Characters::LookupState;
using ProgressData = Tarvello::GameProgress::ProgressData;

// Judges passengers right until one comes that `wanted` picks; it is left at the inspection point.
bool ServeUntil(PassengerGame& game, const std::function<bool()>& wanted, int limit = 3) {
  // Each passenger turned down is judged right, so the level goes on without a failure. With the
  // default limit of 3, up to three passengers are looked at. If the third is turned down too, it
  // has already been judged when false comes back, so nobody is left at the inspection point for
  // the caller.
  for (int i = 0; i < limit; ++i) {
    game.AwaitInspection();
    if (wanted()) return true;
    game.Judge(true);
  }
  return false;
}

// Traces one clean level of three passengers. The store holds 1000, which the level start copies
// over the stale PrevScore of 400. Three payments of 250 make 1750, and the win screen shows 1750
// - 1000 = 750. Had the 400 survived, it would show 1350 instead.
TEST(PassengerLevel, RightVerdictsEarn250EachAndTheWinScreenCountsFromPrevScore) {
  PassengerGame game;
  // The record goes into the store before StartLevel, because the session reads its progress from
  // there when it starts.
  game.store.SetString("_progress0002", Platform::WriteJson(ProgressData{.PrevScore = 400, .Score = 1000}));
  game.StartLevel();
  EXPECT_EQ(game.Progress().Data.PrevScore, 1000) << "the level starts from the money held";
  game.CloseClipboard();

  std::vector<int> scores;
  std::vector<std::string> counted;
  Platform::GameObject& pay = game.Ui().earningsPopup->GetGameObject();
  for (int passenger = 0; passenger < 3; ++passenger) {
    game.AwaitInspection();
    // Read before the verdict, so the three readings are 0/3, 1/3 and 2/3. The final 3/3 can only
    // be read after the loop, once the last passenger has walked off.
    counted.push_back(game.Ui().mainControlsPanel->progressLabel->GetText());
    game.Judge(true);
    // Paid, counted and shown when the passenger has walked off, not at the verdict.
    EXPECT_EQ(game.Progress().Data.Score, 1000 + 250 * passenger);
    // On the second and third passenger this also proves that the popup of the previous payment
    // has closed again by the time of the next verdict.
    EXPECT_FALSE(pay.ActiveSelf());
    // StepUntil stops as soon as the new score is seen, so the popup check that follows applies to
    // the very frame of the payment.
    ASSERT_TRUE(game.StepUntil([&] { return game.Progress().Data.Score == 1000 + 250 * (passenger + 1); }));
    EXPECT_TRUE(pay.ActiveSelf());
    scores.push_back(game.Progress().Data.Score);
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"0/3", "1/3", "2/3"}));
  EXPECT_EQ(game.Ui().mainControlsPanel->progressLabel->GetText(), "3/3");
  EXPECT_EQ(scores, (std::vector<int>{1250, 1500, 1750}));
  EXPECT_TRUE(game.Showing(*game.Ui().winPanel));
  EXPECT_EQ(game.Progress().Data.Level, 1);
  EXPECT_EQ(game.Progress().Data.Env, 1);
  // Two seconds at 60 frames a second give the win panel time to reach its final texts before they
  // are read.
  game.Step(120);
  EXPECT_EQ(game.Ui().winPanel->scoreLabel->GetText(), "+750");
  EXPECT_EQ(game.Ui().winPanel->totalScoreLabel->GetText(), "MONEY: 1750");
  EXPECT_FALSE(game.Showing(*game.Ui().failPanel));
}

// Each failure waits for the end of the passenger's routine, names its cause and makes its one offer.
TEST(PassengerLevel, EachFailureShowsItsMessageAndOffer) {
  struct Case {
    const char* name;
    bool carrier;  // the passenger the failure needs
    int verdict;   // 1 Pass, 0 Arrest, -1 none
    const char* message;
    bool addTime;  // the offer: extra time, else a skip
  };
  // Both wrong verdicts need a matching passenger: only a carrier can be missed, and only a
  // passenger without an item can be wrongly arrested. The carrier value of the time-out row is
  // not used.
  const Case cases[] = {
      {"missed item", true, 1, "You've missed a restricted object.", false},
      {"wrong arrest", false, 0, "You've arrested an innocent person!", false},
      {"time out", false, -1, "Time is up!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PassengerGame game;
    game.StartLevel();
    game.CloseClipboard();
    // With a verdict of -1 the condition is true at once, so the time-out case keeps the first
    // passenger. The other cases may judge one or two passengers right before theirs comes.
    ASSERT_TRUE(ServeUntil(game, [&] { return c.verdict < 0 || game.Carrier() == c.carrier; }));
    // Copied as a value before the verdict, because the camera moves afterwards and the distance
    // flown is measured from this spot.
    const glm::vec3 lookupCamera =
        game.Scene().Resolve<Tarvello::Components::CameraController>().GetTransform().Position();
    float farthest = 0.0f;
    bool removedBeforeFail = false;
    if (c.verdict == 1) game.Pass();
    if (c.verdict == 0) game.Arrest();
    // The condition doubles as a per-frame recorder. The camera may be back, and the passenger's
    // state may have changed, by the time the panel shows, so the largest distance and the
    // sighting of the removal state are kept as they happen. Both are updated before the panel is
    // checked, so the last frame counts too.
    ASSERT_TRUE(game.StepUntil([&] {
      const auto& camera = game.Scene().Resolve<Tarvello::Components::CameraController>();
      farthest = std::max(farthest, glm::distance(camera.GetTransform().Position(), lookupCamera));
      removedBeforeFail = removedBeforeFail || game.PassengerIn<CharRemoveState>();
      return game.Showing(*game.Ui().failPanel);
    }));

    EXPECT_EQ(game.Ui().failPanel->messageLabel->GetText(), c.message);
    EXPECT_EQ(game.Showing(*game.Ui().failPanel->_addTimeButton), c.addTime);
    EXPECT_EQ(game.Showing(*game.Ui().failPanel->_skipButton), !c.addTime);
    // Passengers served before the failing one are forgotten as well: the failure puts the queue
    // back to 0 however far the level had come.
    EXPECT_EQ(game.Controller().Queue(), 0);
    EXPECT_TRUE(game.State().Fail());
    if (c.verdict == 1) {
      EXPECT_GT(farthest, 1.0f) << "the camera flew past the missed item first";
    }
    if (c.verdict >= 0) {
      EXPECT_TRUE(removedBeforeFail) << "the message waits until the passenger has walked off";
    }
    // After a wrong arrest the passenger's final position is compared with the configured exit
    // point, with 5 cm of tolerance.
    if (c.verdict == 0) {
      EXPECT_NEAR(glm::distance(game.Passenger()->GetTransform().Position(),
                                game.content.GameConfig().gameSettings.charOutTarget),
                  0.0f, 0.05f)
          << "led off by the officer";
    }
    if (c.verdict < 0) {
      EXPECT_TRUE(game.PassengerIn<LookupState>()) << "after a time-out the passenger keeps standing";
      EXPECT_FALSE(game.Showing(*game.Ui().mainControlsPanel));
      EXPECT_FALSE(game.Scene().Resolve<Tarvello::Services::IInputSource>().Enabled());
      EXPECT_EQ(game.World().FindObjectOfType<Tarvello::Characters::Detector>(), nullptr) << "the detector is hidden";
    }
  }
}

// "mm:ss" back to seconds.
int ShownSeconds(const std::string& timer) {
  // Takes the two digits on each side of the colon at index 2, so "01:58" gives 1 * 60 + 58 = 118.
  // Minutes must have exactly two digits, or the second part would start at the wrong character.
  return std::stoi(timer.substr(0, 2)) * 60 + std::stoi(timer.substr(3, 2));
}

// Expects the win panel to be showing. The function returns void because ASSERT_TRUE requires it,
// and a failed assertion leaves only this helper, not the test that called it.
void NextLevel(PassengerGame& game) {
  game.Step(15);
  game.Tap(*game.Ui().winPanel->nextLevelButton);
  // The count is taken after the tap, so the wait ends on a scene load that comes later than the
  // press and release themselves.
  const int loads = game.World().SceneLoadCount();
  ASSERT_TRUE(game.StepUntil([&] { return game.World().SceneLoadCount() > loads; }));
}

// One passenger is served before the time runs out, so the queue stands at 1 and its return to 0
// can be seen. The second passenger gets no verdict, stays through the failure and is judged after
// the extra time is granted.
TEST(PassengerLevel, ExtraTimeResumesTheCountdownWithTwoMinutesMoreAndTheLevelStartsOver) {
  PassengerGame game;
  game.StartLevel();
  game.CloseClipboard();
  game.AwaitInspection();
  game.Judge(true);
  game.AwaitInspection();
  ASSERT_EQ(game.Controller().Queue(), 1);
  // Kept from before the failure, to compare with the value after the next level has loaded.
  const int loop = game.State().GetLoop(0);
  // No verdict is given here, so the wait runs through the whole countdown. The default limit of
  // 12000 frames is 200 seconds, well beyond the 30 seconds a first level allows.
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().failPanel); }));
  game.Step(15);
  game.Tap(game.Ui().failPanel->_addTimeButton->GetGameObject());
  ASSERT_TRUE(game.StepUntil([&] { return !game.Showing(*game.Ui().failPanel); }, 60)) << "the rewarded ad pays out";

  game.Step(2);
  EXPECT_TRUE(game.Showing(*game.Ui().mainControlsPanel));
  // The countdown had reached zero, so the reward leaves about 120 seconds. A few frames later the
  // label, which drops fractions, reads about "01:59", or 119. The range of 118 to 120 leaves room
  // for the frames spent on the way.
  const int shown = ShownSeconds(game.Ui().mainControlsPanel->timerLabel->GetText());
  EXPECT_GE(shown, 118) << "about 120 seconds more than the ones used up";
  EXPECT_LE(shown, 120);
  EXPECT_EQ(game.Controller().Queue(), 0) << "the failure counted the level from the start again";
  EXPECT_TRUE(game.State().Fail());
  EXPECT_TRUE(game.Scene().Resolve<Tarvello::Services::IInputSource>().Enabled());

  // Three more right verdicts, the passenger still under inspection included.
  int verdicts = 0;
  // The cap of 5 ends the loop if the win panel does not come, and the count of 3 is then checked
  // below.
  while (!game.Showing(*game.Ui().winPanel) && verdicts < 5) {
    game.AwaitInspection();
    game.Judge(true);
    ++verdicts;
    // The wait ends on either outcome: the win panel after the last passenger, or a pressable Pass
    // button for the next one. Without it the loop would look for the win panel too early and then
    // await a passenger who is not coming.
    game.StepUntil([&] {
      return game.Showing(*game.Ui().winPanel) || game.View().CanPress(*game.Ui().mainControlsPanel->PassBtn);
    });
  }
  EXPECT_EQ(verdicts, 3);
  NextLevel(game);
  EXPECT_EQ(game.State().GetLoop(0), loop) << "a level after a failure replays its item-set variant";
  EXPECT_FALSE(game.State().Fail());
}

// The counterpart of the replay after a failure: here nothing fails, so the variant must move on
// by one.
TEST(PassengerLevel, WithoutAFailureTheNextLevelTakesTheNextItemSetVariant) {
  PassengerGame game;
  game.StartLevel();
  const int loop = game.State().GetLoop(0);
  game.CloseClipboard();
  for (int passenger = 0; passenger < 3; ++passenger) {
    game.AwaitInspection();
    game.Judge(true);
  }
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().winPanel); }));
  NextLevel(game);
  // The variant index runs from 0 to 3 and wraps, so a level played with 3 is followed by 0.
  EXPECT_EQ(game.State().GetLoop(0), (loop + 1) % 4) << "slot 2 plays the airport again";
}

// One or two passengers may be served before one without an item comes, so the score at the
// failure can be 0, 250 or 500. The test takes whatever was earned by then and checks that the
// skip neither adds to it nor takes from it.
TEST(PassengerLevel, TheSkipRewardCompletesTheLevelWithoutPayingForTheWrongVerdict) {
  PassengerGame game;
  game.StartLevel();
  game.CloseClipboard();
  ASSERT_TRUE(ServeUntil(game, [&] { return !game.Carrier(); }));
  game.Arrest();
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().failPanel); }));
  const int score = game.Progress().Data.Score;
  game.Step(15);
  game.Tap(game.Ui().failPanel->_skipButton->GetGameObject());
  ASSERT_TRUE(game.StepUntil([&] { return !game.Showing(*game.Ui().failPanel); }, 60));
  EXPECT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().winPanel); }, 1)) << "completed on the next tick";
  EXPECT_EQ(game.Progress().Data.Score, score);
  EXPECT_EQ(game.Progress().Data.Level, 1);
  game.Step(120);
  // The level began with no money, so the amount earned in it equals the whole score. With one
  // passenger served before the wrong arrest, the label reads "+250".
  EXPECT_EQ(game.Ui().winPanel->scoreLabel->GetText(), "+" + std::to_string(score));
}

TEST(PassengerLevel, TheFirstLaunchTutorialHoldsTheCountdownUntilADragAndARelease) {
  PassengerGame game(true);
  game.StartLevel();
  game.CloseClipboard();
  ASSERT_TRUE(game.StepUntil([&] { return game.Showing(*game.Ui().tutorialPanel); }));
  EXPECT_TRUE(game.PassengerIn<LookupState>());
  // Looks in the stored text and not in memory, while the tutorial is still on screen, so the flag
  // is known to be saved before the player has finished it.
  EXPECT_NE(game.store.GetString("_tarvelloData_0614ab").find("\"FirstLaunch\":0"), std::string::npos)
      << "cleared and saved at once";
  game.Step(120);
  EXPECT_FALSE(game.Showing(*game.Ui().mainControlsPanel)) << "no countdown behind the tutorial";

  const glm::vec2 from = game.View().ScreenCentre();
  // The gesture is sent event by event because Drag would also release the pointer, and the test
  // has to look at the game while the finger is still down. Each event is stamped with the coming
  // frame and followed by a step, so that frame receives it.
  game.backend.Input().PointerDown(game.NextFrame(), from);
  game.Step();
  // Five moves of 40 pixels end 200 pixels from the start. The 100 pixel threshold is passed on
  // the third, at 120.
  for (int i = 1; i <= 5; ++i) {
    game.backend.Input().PointerMove(game.NextFrame(), from + glm::vec2(40.0f * i, 0.0f));
    game.Step();
  }
  EXPECT_FALSE(game.Showing(*game.Ui().tutorialPanel)) << "a drag of more than 100 pixels";
  game.Step(30);
  EXPECT_FALSE(game.Showing(*game.Ui().mainControlsPanel)) << "the inspection waits for the release";
  // Released where the last move ended, so the release adds no movement of its own.
  game.backend.Input().PointerUp(game.NextFrame(), from + glm::vec2(200.0f, 0.0f));
  game.Step();
  EXPECT_TRUE(game.Showing(*game.Ui().mainControlsPanel));
  EXPECT_TRUE(game.View().CanPress(*game.Ui().mainControlsPanel->PassBtn));
}

// An arrest of a carrier with the detector resting on the item flashes it first and calls the officer
// 2 seconds later; with the detector elsewhere the arrest starts at once.
TEST(PassengerLevel, AnArrestWaitsForTheFlashOnlyWhenTheDetectorRestsOnTheItem) {
  for (const bool onItem : {true, false}) {
    SCOPED_TRACE(onItem ? "on the item" : "elsewhere");
    PassengerGame game;
    game.StartLevel();
    game.CloseClipboard();
    // Both runs need a carrier. The arrest is then right each time, and the position of the
    // detector is the only difference between them.
    ASSERT_TRUE(ServeUntil(game, [&] { return game.Carrier(); }));
    auto* detector = game.World().FindObjectOfType<Tarvello::Characters::Detector>();
    ASSERT_NE(detector, nullptr);
    if (onItem) {
      const auto* body = game.World().FindObjectOfType<Tarvello::Characters::ScanTarget>();
      const auto& items = body->Items();
      auto item = std::find_if(items.begin(), items.end(), [](const auto& i) {
        return i->itemType == Tarvello::Characters::ScanItemType::Restricted;
      });
      ASSERT_NE(item, items.end());
      const auto& camera = game.Scene().Resolve<Tarvello::Components::CameraController>().GetTransform();
      // The detector hangs under the camera rig, so shifting the camera by the gap between item
      // and detector brings the detector over the item. With the item at x 0.3 and the detector at
      // 0.1, the camera moves by 0.2. The gap in z is left out, so the target lies at the camera's
      // present depth.
      const glm::vec3 shift = (*item)->GetTransform().Position() - detector->GetTransform().Position();
      game.Drag(Tarvello::Bot::PanGesture::Through(game.View(), camera.Position(),
                                                   {camera.Position() + glm::vec3(shift.x, shift.y, 0.0f)},
                                                   Tarvello::Components::CameraController::Sensitivity),
                3);
      game.Step(5);
      ASSERT_NE(detector->CurrentItem(), nullptr) << "the detector feels the item under the lens";
    }
    // Taken before the tap, so the measured delay includes the frames of the press and release.
    // The 0.05 second margins, three frames at 60 a second, allow for them.
    const double verdictAt = game.Now();
    game.Arrest();
    bool flashed = false, pulsed = false;
    // The flash and the pulse come and go, so each is latched on the first frame it is seen. The
    // watch ends when the passenger turns to the officer, which is where the arrest begins.
    ASSERT_TRUE(game.StepUntil([&] {
      if (const auto* item = detector->CurrentItem())
        for (const auto* renderer : item->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>())
          flashed = flashed || renderer->SharedMaterial() == detector->HighlightedMaterial;
      // The margin over 1 keeps rounding in a resting icon's scale from counting as a pulse.
      for (const auto& slot : game.Ui().mainControlsPanel->restrictedItemIcons)
        pulsed = pulsed || slot->GetTransform().LocalScale().x > 1.01f;
      return game.PassengerIn<CharTurnToCopState>();
    }));
    const double arrestAfter = game.Now() - verdictAt;
    EXPECT_EQ(flashed, onItem);
    EXPECT_EQ(pulsed, onItem);
    if (onItem)
      EXPECT_NEAR(arrestAfter, 2.0, 0.05);
    else
      EXPECT_LT(arrestAfter, 0.05);
  }
}

// The content's 30 s less 0.25 s per completed level reaches its 10 s floor at level 80; from level 120
// on, without the floor, every inspection would time out on its first frame.
TEST(PassengerLevel, TheTimeLimitShrinksWithEachCompletedLevelDownToTheFloor) {
  struct Case {
    int level;
    const char* shown;  // the timer a frame into the countdown
  };
  // A frame after the start, level 1 has just under 29.75 seconds and shows 29, while level 79 has
  // just under 10.25 and shows 10. Level 119 would be left with 0.25 seconds, so the floor of 10
  // applies and the label shows 9. At 600 the formula alone would give -120.
  for (const Case& c :
       {Case{1, "00:29"}, Case{79, "00:10"}, Case{119, "00:09"}, Case{120, "00:09"}, Case{600, "00:09"}}) {
    SCOPED_TRACE(c.level);
    PassengerGame game;
    game.store.SetString("_progress0002", Platform::WriteJson(ProgressData{.Level = c.level}));
    game.StartLevel();
    game.CloseClipboard();
    // Waits for the state itself, so that the single step after it reads the timer right at the
    // start of the countdown. Any longer wait could push the label to the next second.
    ASSERT_TRUE(game.StepUntil([&] { return game.PassengerIn<LookupState>(); }));
    game.Step();
    EXPECT_EQ(game.Ui().mainControlsPanel->timerLabel->GetText(), c.shown);
    // 540 frames are 9 seconds, just inside the 10 second floor, so even the shortest countdown
    // must still be running.
    game.Step(60 * 9);
    EXPECT_FALSE(game.Showing(*game.Ui().failPanel)) << "9 seconds are always there to judge in";
  }
}

// PassengerIn asks about whichever passenger the controller follows at that moment. This asks
// about a given one, so a test can stay with the same passenger after the verdict. A character
// without a current state gives false.
template <class State>
bool In(const Tarvello::Characters::Character& character) {
  return dynamic_cast<State*>(character.CurrentState().get()) != nullptr;
}

// A passenger let through turns once, at the verdict, to heading 45, and walks off straight ahead: the
// pass turn faces the way out.
TEST(PassengerLevel, APassengerLetThroughWalksOffTheWayThePassTurnFaces) {
  PassengerGame game;
  game.StartLevel();
  game.CloseClipboard();
  ASSERT_TRUE(ServeUntil(game, [&] { return !game.Carrier(); }));
  // Held from before the verdict and used until the passenger reaches CharRemoveState, where the
  // walk being measured ends.
  Tarvello::Characters::Character& passenger = *game.Passenger();
  game.Pass();
  const glm::vec3 facing = passenger.GetTransform().Forward();
  // Heading 45 points equally along x and z, about (0.707, 0, 0.707). A dot product above 0.9999
  // allows less than one degree of error.
  EXPECT_GT(glm::dot(facing, glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f))), 0.9999f) << "the pass turn is to 45 degrees";
  ASSERT_TRUE(game.StepUntil([&] { return In<Tarvello::Characters::CharMoveOutState>(passenger); }));
  float widest = 0.0f;
  ASSERT_TRUE(game.StepUntil([&] {
    // Rounding can push the dot product of two equal directions slightly above 1. acos would then
    // return NaN, which std::max would silently drop, so the value is clamped first.
    const float along = std::clamp(glm::dot(passenger.GetTransform().Forward(), facing), -1.0f, 1.0f);
    // The largest deviation is kept, so a turn that is undone before the end of the walk still
    // counts.
    widest = std::max(widest, glm::degrees(std::acos(along)));
    return In<CharRemoveState>(passenger);
  }));
  EXPECT_LT(widest, 1.0f) << "the passenger turned away from the pass turn's heading on the way out";
}

// From the moment the judged passenger sets off until they have walked off, whichever way they were
// judged, the camera keeps them in the picture and nobody comes near the lens.
TEST(PassengerLevel, TheJudgedPassengerWalksOffInViewAndNobodyComesNearTheLens) {
  struct Case {
    const char* name;
    bool carrier;
    bool pass;
  };
  for (const Case& c : {Case{"let through", false, true}, Case{"let through with an item", true, true},
                        Case{"arrested", true, false}}) {
    SCOPED_TRACE(c.name);
    PassengerGame game;
    game.StartLevel();
    game.CloseClipboard();
    ASSERT_TRUE(ServeUntil(game, [&] { return game.Carrier() == c.carrier; }));
    Tarvello::Characters::Character& passenger = *game.Passenger();
    const auto& lens = *game.Scene()
                            .Resolve<Tarvello::Components::CameraController>()
                            .GetGameObject()
                            .GetComponent<Platform::Camera>();
    const glm::vec2 window = game.View().WindowSize();
    if (c.pass)
      game.Pass();
    else
      game.Arrest();
    float nearest = 1e9f;
    int walkFrames = 0;
    int unseenFrames = 0;
    ASSERT_TRUE(game.StepUntil([&] {
      // Only frames of the walk out are measured. Before it the wait simply goes on, and after it
      // the removal state ends the wait.
      if (!In<Tarvello::Characters::CharMoveOutState>(passenger)) return In<CharRemoveState>(passenger);
      // Built anew on each frame, because the camera moves while the passenger walks.
      const Platform::FrameCamera camera = Platform::SceneFrameExtractor::CameraOf(lens);
      for (const auto* person : game.World().FindObjectsOfType<Tarvello::Characters::Character>()) {
        const auto box = Platform::DrawnBox::Of(person->GetGameObject());
        // Clamping the camera position to the box gives the point of the box closest to the lens,
        // so the distance is to the body's edge and not its centre. For a box from x 1 to 2 and a
        // lens at x 0, level with it, that is 1. A lens inside the box gives 0. People with no box
        // are skipped.
        if (box)
          nearest = std::min(nearest, glm::distance(glm::clamp(camera.position, box->min, box->max), camera.position));
      }
      ++walkFrames;
      // The view test needs the window's width over its height, since the frame camera carries
      // only a vertical field of view.
      unseenFrames += Platform::DrawnBox::Of(passenger.GetGameObject())->InView(camera, window.x / window.y) ? 0 : 1;
      return false;
    }));
    // More than a second of walking must have been seen. Otherwise zero unseen frames could simply
    // mean that no frame was checked.
    EXPECT_GT(walkFrames, 60) << "the passenger walked out";
    EXPECT_EQ(unseenFrames, 0) << "frames of the walk out with the passenger out of the picture";
    EXPECT_GT(nearest, 1.3f) << "metres from the lens to the nearest person";
  }
}

// Whichever way the finger drags, the lens crosses the passenger the same way on screen: seen from where
// the camera stood before the drag, the lens ends up on the finger's side.
TEST(PassengerLevel, TheLensFollowsTheFingerAcrossTheScreenOnBothAxes) {
  PassengerGame game;
  game.StartLevel();
  game.CloseClipboard();
  game.AwaitInspection();
  const auto& rig = game.Scene().Resolve<Tarvello::Components::CameraController>();
  const Platform::Transform& lens = *rig.GetTransform().Find("Detector/Lens");
  const glm::vec2 window = game.View().WindowSize();
  const glm::vec2 centre = window * 0.5f;
  struct Case {
    const char* finger;
    glm::vec2 move;  // window pixels, y down
  };
  // The cases run on one game, each from where the last drag left the camera. The four moves
  // cancel out, so the later drags lead back toward the start instead of ever farther to one side.
  for (const Case& c :
       {Case{"right", {150, 0}}, Case{"down", {0, 150}}, Case{"left", {-150, 0}}, Case{"up", {0, -150}}}) {
    // Frozen before the drag. The lens rides on the camera rig, so seen through the moving camera
    // it would stay at the same place on screen and the drag would show no movement at all.
    const Platform::FrameCamera before{
        .position = rig.GetTransform().Position(),
        .rotation = rig.GetTransform().Rotation(),
        .verticalFovDegrees = rig.GetGameObject().GetComponent<Platform::Camera>()->FieldOfView()};
    const glm::vec2 from(Platform::CameraMath::WorldToScreenPoint(before, lens.Position(), window));
    game.Drag({centre, centre + c.move * 0.5f, centre + c.move});
    // The lens reference is live and now gives the position after the drag, while the camera is
    // still the frozen one. The difference is the lens's own movement in window pixels.
    const glm::vec2 to(Platform::CameraMath::WorldToScreenPoint(before, lens.Position(), window));
    const glm::vec2 moved = to - from;
    // Also guards the next check: normalizing a movement of zero length would give no usable
    // direction.
    ASSERT_GT(glm::length(moved), 10.0f) << c.finger << ": the drag moved the camera";
    // A dot product above 0.95 keeps the lens within about 18 degrees of the finger's direction. A
    // reversed axis would give about -1.
    EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(c.move)), 0.95f)
        << "dragged " << c.finger << ", the lens moved by (" << moved.x << ", " << moved.y << ") px";
  }
}

}  // namespace
}  // namespace ScreeningTests
