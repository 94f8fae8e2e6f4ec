// The baggage claim level: verdicts, the countdown, the fail screen's offers and the completion, on a scene built in
// code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modes/baggage/BaggageScene.h"

namespace BaggageTests {
namespace {

constexpr double Frame = 1.0 / 60.0;
using Platform::ProgressionStatus;

// Steps until `done`, and returns how long that took in game time (a negative value when it never came).
template <class Done>
double SecondsUntil(BaggageScene& s, Done done, int limit = 20000) {
  const double from = s.Now();
  return s.ui.StepUntil(done, limit) ? s.Now() - from : -1.0;
}

TEST(BaggageClaimLevel, StartsWithTheClipboardOfTheFirstBagsListAndNoClock) {
  BaggageScene s({.additionalTime = 7});
  EXPECT_TRUE(s.ui.clipboard->GetGameObject().ActiveSelf());
  EXPECT_FALSE(s.ui.controls->GetGameObject().ActiveSelf());
  std::vector<std::string> icons;
  for (const auto& slot : s.ui.controls->restrictedItemIcons) icons.push_back(slot->Sprite());
  EXPECT_EQ(icons, (std::vector<std::string>{"icon_knife", "icon_pistol", "icon_grenade"}));
  EXPECT_EQ(s.gameState.AdditionalTime, 0) << "the extra start time is taken over once";

  s.ui.Step(600);
  EXPECT_FALSE(s.FailShown()) << "the clock waits for the clipboard";
  ASSERT_TRUE(s.CloseClipboard());
  EXPECT_TRUE(s.ui.controls->GetGameObject().ActiveSelf());
  EXPECT_FALSE(s.ButtonsUp()) << "no verdict while the bag travels";
  EXPECT_FALSE(s.detector->GetGameObject().ActiveSelf());
  ASSERT_TRUE(s.StepUntilBagInPlace());
  EXPECT_TRUE(s.detector->GetGameObject().ActiveSelf());
  ASSERT_NE(s.ContentsInPlace(), nullptr);
  EXPECT_TRUE(s.ContentsInPlace()->Restricted()) << "the first bag holds the knife";

  // 60 seconds plus the 7 carried over, counted from the clipboard's close.
  const double timeOut = SecondsUntil(s, [&] { return s.FailShown(); }) + 1.0;
  EXPECT_NEAR(timeOut, 67.0, Frame * 1.5);
}

TEST(BaggageClaimLevel, ThreeCorrectVerdictsWinWithTheWinScreenOneAndAHalfSecondsAfterTheLast) {
  BaggageScene s({.score = 1000});  // packed, clean, packed; the detector rests over nothing
  s.ui.progress.Data.Level = 4;
  s.StartPlaying();

  ASSERT_TRUE(s.Arrest());
  EXPECT_EQ(s.ui.progress.Data.Score, 1250) << "paid at the verdict";
  EXPECT_FALSE(s.Arrest()) << "one bag, one verdict";
  EXPECT_EQ(s.ContentsInPlace(), nullptr) << "the contents go with the verdict";
  ASSERT_TRUE(s.StepUntilBagInPlace());
  ASSERT_TRUE(s.Pass());
  EXPECT_EQ(s.ui.progress.Data.Score, 1500);
  ASSERT_TRUE(s.StepUntilBagInPlace());
  ASSERT_TRUE(s.Arrest());
  EXPECT_EQ(s.ui.progress.Data.Score, 1750);

  s.ui.Step(static_cast<int>(1.45 / Frame));
  EXPECT_FALSE(s.WinShown());
  s.ui.Step(5);
  EXPECT_TRUE(s.WinShown());
  EXPECT_FALSE(s.FailShown());
  EXPECT_EQ(s.ui.progress.Data.PrevScore, 1000);
  EXPECT_EQ(s.ui.progress.Data.Level, 5);
  EXPECT_EQ(s.ui.progress.Data.BaggageClaimItems, 1);
  EXPECT_EQ(s.analytics.events.back(), std::make_pair(ProgressionStatus::Complete, std::string("Level_5")));
  s.ui.Step(600);  // the count-up has run
  EXPECT_EQ(s.ui.win->scoreLabel->GetText(), "+750");
}

// Each right verdict is paid on screen and counted among the level's bags; a bag has nothing to turn.
TEST(BaggageClaimLevel, TheControlsCountTheBagsShowEachPayAndNoTurnArrows) {
  BaggageScene s;
  Tarvello::UI::MainControlsPanel& controls = *s.ui.controls;
  Platform::GameObject& popup = s.ui.root->earningsPopup->GetGameObject();
  s.StartPlaying();
  EXPECT_EQ(controls.progressLabel->GetText(), "0/3");
  EXPECT_FALSE(controls.RotateLeftBtn->ActiveInHierarchy());
  EXPECT_FALSE(controls.RotateRightBtn->ActiveInHierarchy());
  EXPECT_FALSE(popup.ActiveSelf());

  ASSERT_TRUE(s.Arrest());
  EXPECT_TRUE(popup.ActiveSelf()) << "paid at the verdict";
  EXPECT_EQ(s.ui.root->earningsPopup->label->GetText(), "+250");
  EXPECT_EQ(controls.progressLabel->GetText(), "1/3");
  EXPECT_TRUE(s.ui.StepUntil([&] { return !popup.ActiveSelf(); }, 80)) << "the pay rises and goes within 1.1 s";
  ASSERT_TRUE(s.StepUntilBagInPlace());
  EXPECT_FALSE(controls.RotateLeftBtn->ActiveInHierarchy()) << "the next bag brings the verdict buttons only";
  ASSERT_TRUE(s.Pass());
  EXPECT_EQ(controls.progressLabel->GetText(), "2/3");
}

TEST(BaggageClaimLevel, AnArrestOverTheKnifeOnTheLastBagStartsTheWinAtOnceAndTheBagLeavesAfterTheFlash) {
  BaggageScene s({.levels = {{Bag::Clean, Bag::Clean, Bag::Packed}}, .detectorOverKnife = true});
  s.StartPlaying();
  ASSERT_TRUE(s.Pass());
  ASSERT_TRUE(s.StepUntilBagInPlace());
  ASSERT_TRUE(s.Pass());
  ASSERT_TRUE(s.StepUntilBagInPlace());
  s.ui.Step(3);  // the detector has felt the knife
  ASSERT_NE(s.detector->CurrentItem(), nullptr);

  Tarvello::ItemSet* contents = s.ContentsInPlace();
  const Platform::Ref<Tarvello::ItemSet> third(contents);
  auto* knife = contents->GetTransform().Find("knife")->GetGameObject().GetComponent<Platform::MeshRenderer>();
  ASSERT_TRUE(s.Arrest());
  EXPECT_EQ(s.ui.progress.Data.Score, 750);
  s.ui.Step(2);
  EXPECT_EQ(knife->SharedMaterial(), s.highlight) << "the found item flashes";
  EXPECT_GT(s.ui.controls->restrictedItemIcons[0]->GetTransform().LocalScale().x, 1.0f) << "its icon pulses";

  const double win = SecondsUntil(s, [&] { return s.WinShown(); }) + 2 * Frame;
  EXPECT_NEAR(win, 1.5, Frame * 1.5) << "the completion wait started with the verdict";
  EXPECT_TRUE(third) << "the contents are still in place when the win screen comes";
  const double leave = SecondsUntil(s, [&] { return !third; }) + win;
  EXPECT_NEAR(leave, 2.0, Frame * 1.5);
}

TEST(BaggageClaimLevel, AWrongVerdictSendsTheBagOffAndFailsWithItsMessageAfterAWhile) {
  struct Case {
    const char* what;
    Bag bag;
    bool pass;
    const char* message;
  };
  const Case cases[] = {
      {"a packed bag let through", Bag::Packed, true, "You've missed a restricted object."},
      {"a clean bag stopped", Bag::Clean, false, "You've arrested an innocent person!"},
  };
  for (const Case& c : cases) {
    BaggageScene s({.levels = {{c.bag, Bag::Clean, Bag::Clean}}});
    s.StartPlaying();
    ASSERT_TRUE(c.pass ? s.Pass() : s.Arrest()) << c.what;
    EXPECT_EQ(s.ContentsInPlace(), nullptr) << c.what;
    EXPECT_EQ(s.ui.progress.Data.Score, 0) << c.what;

    const double shown = SecondsUntil(s, [&] { return s.FailShown(); });
    EXPECT_NEAR(shown, 1.5, Frame * 1.5) << c.what;
    EXPECT_EQ(s.FailMessage(), c.message) << c.what;
    EXPECT_TRUE(s.ui.skip->GetGameObject().ActiveSelf()) << c.what;
    EXPECT_FALSE(s.ui.addTime->GetGameObject().ActiveSelf()) << c.what;
    EXPECT_FALSE(s.ui.controls->GetGameObject().ActiveSelf()) << c.what;
    EXPECT_EQ(s.FailEvents(), 1) << c.what;
    s.ui.Step(120);
    EXPECT_FALSE(s.ButtonsUp()) << c.what << ": no bag follows";
    EXPECT_EQ(s.ContentsInPlace(), nullptr) << c.what;
  }
}

TEST(BaggageClaimLevel, TimeUpOffersExtraTimeThatRestartsTheClockAtExactly120WithTheBagStillInPlace) {
  BaggageScene s;
  s.StartPlaying();
  Tarvello::ItemSet* contents = s.ContentsInPlace();
  ASSERT_GT(SecondsUntil(s, [&] { return s.FailShown(); }), 58.0);
  EXPECT_EQ(s.FailMessage(), "Time is up!");
  EXPECT_TRUE(s.ui.addTime->GetGameObject().ActiveSelf());
  EXPECT_FALSE(s.ui.skip->GetGameObject().ActiveSelf());
  EXPECT_EQ(s.FailEvents(), 1);

  ASSERT_TRUE(UiTests::UiScene::Click(*s.ui.addTime));
  ASSERT_GE(SecondsUntil(
                s, [&] { return !s.FailShown(); }, 20),
            0.0);
  EXPECT_TRUE(s.ui.controls->GetGameObject().ActiveSelf());
  EXPECT_TRUE(s.ButtonsUp());
  EXPECT_EQ(s.ContentsInPlace(), contents) << "the same bag, still in place";
  s.ui.Step();
  EXPECT_EQ(s.ui.controls->timerLabel->GetText(), "01:59");

  // The clock runs out again 120 seconds after the reward (one frame has run since).
  const double again = SecondsUntil(s, [&] { return s.FailShown(); }) + Frame;
  EXPECT_NEAR(again, 120.0, Frame * 1.5);
  EXPECT_EQ(s.FailEvents(), 2);
}

TEST(BaggageClaimLevel, TheSkipCompletesTheLevelOnTheNextFrameWithoutPayingTheMisjudgedBag) {
  BaggageScene s({.score = 500});
  s.StartPlaying();
  ASSERT_TRUE(s.Pass());  // the first bag holds the knife
  ASSERT_GE(SecondsUntil(s, [&] { return s.FailShown(); }), 0.0);

  ASSERT_TRUE(UiTests::UiScene::Click(*s.ui.skip));
  ASSERT_GE(SecondsUntil(
                s, [&] { return s.WinShown(); }, 10),
            0.0);
  EXPECT_FALSE(s.FailShown());
  EXPECT_EQ(s.ui.progress.Data.Score, 500);
  EXPECT_EQ(s.ui.progress.Data.Level, 1);
  EXPECT_EQ(s.ui.progress.Data.BaggageClaimItems, 1);
  EXPECT_FLOAT_EQ(s.ui.progress.Data.RankProgress, 0.33f);
}

TEST(BaggageClaimLevel, CompletedLevelsWalkTheBagTableAndStartAgainAfterItsLastEntry) {
  struct Case {
    int before;
    int after;
  };
  // Three entries; a record saved with a longer table points past the end and plays the first entry.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {7, 1}};
  for (const Case& c : cases) {
    const std::vector<Bag> clean(3, Bag::Clean);
    BaggageScene s({.levels = {clean, clean, clean}, .baggageClaimItems = c.before});
    s.StartPlaying();
    for (int bag = 0; bag < 3; ++bag) {
      ASSERT_TRUE(s.Pass()) << "from " << c.before << ", bag " << bag;
      if (bag < 2) {
        ASSERT_TRUE(s.StepUntilBagInPlace());
      }
    }
    ASSERT_GE(SecondsUntil(s, [&] { return s.WinShown(); }), 0.0);
    EXPECT_EQ(s.ui.progress.Data.BaggageClaimItems, c.after) << "from " << c.before;
  }
}

// The clock runs on while a wrong verdict's fail screen is on its way; running out then must not make a
// second outcome.
TEST(BaggageClaimLevel, TimeRunningOutWhileAWrongVerdictsFailIsOnItsWayLeavesThatOneOutcome) {
  BaggageScene s;
  s.StartPlaying();
  s.ui.Step(static_cast<int>(58.5 / Frame));  // about half a second left
  ASSERT_FALSE(s.FailShown());
  ASSERT_TRUE(s.Pass());  // the knife goes through
  s.ui.Step(static_cast<int>(3.0 / Frame));
  EXPECT_EQ(s.FailMessage(), "You've missed a restricted object.");
  EXPECT_TRUE(s.ui.skip->GetGameObject().ActiveSelf());
  EXPECT_FALSE(s.ui.addTime->GetGameObject().ActiveSelf());
  EXPECT_EQ(s.FailEvents(), 1);
}

// An arrest over the knife calls the next bag two seconds later; when the clock runs out in between,
// that bag arrives behind the fail screen and must not bring the controls over it.
TEST(BaggageClaimLevel, ABagArrivingBehindTheFailScreenWaitsForTheExtraTime) {
  BaggageScene s({.detectorOverKnife = true});
  s.StartPlaying();
  s.ui.Step(static_cast<int>(58.0 / Frame));
  ASSERT_NE(s.detector->CurrentItem(), nullptr);
  ASSERT_TRUE(s.Arrest());
  ASSERT_GE(SecondsUntil(s, [&] { return s.FailShown(); }), 0.0);
  ASSERT_EQ(s.FailMessage(), "Time is up!");
  s.ui.Step(static_cast<int>(3.0 / Frame));  // the call went out and the second bag is in place
  ASSERT_NE(s.ContentsInPlace(), nullptr);
  EXPECT_FALSE(s.ui.controls->GetGameObject().ActiveSelf());
  EXPECT_TRUE(s.FailShown());

  ASSERT_TRUE(UiTests::UiScene::Click(*s.ui.addTime));
  ASSERT_GE(SecondsUntil(
                s, [&] { return !s.FailShown(); }, 20),
            0.0);
  EXPECT_TRUE(s.ButtonsUp()) << "play goes on with the bag that came";
  ASSERT_TRUE(s.Pass());  // the second bag is clean
  EXPECT_EQ(s.ui.progress.Data.Score, 500);
}

}  // namespace
}  // namespace BaggageTests
