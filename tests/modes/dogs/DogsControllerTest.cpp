// The dog level end to end on the real scene: sniffs from panning, finds, verdicts, win, fail and the rewards.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screening/LevelRules.h"
#include "tests/modes/dogs/DogsGame.h"

namespace DogsTests {
namespace {

using Tarvello::DogsController;

const DogsGame::PresetNames ThreeWithOneRestricted{{"Knife", "Apple", "Book"}, {"Knife"}};

// Frames at which a scan started afresh: the meter was emptied and set filling.
struct SniffLog {
  std::vector<double> times;
  float lastFill = 0.0f;
  bool lastScanning = false;
  void Watch(DogsGame& game) {
    const bool restarted = game.detector->Scanning() && (!lastScanning || game.Fill() < lastFill);
    if (restarted) times.push_back(game.Now());
    lastFill = game.Fill();
    lastScanning = game.detector->Scanning();
  }
};

TEST(DogsSniffing, OnlyCameraTravelOfMoreThanAQuarterUnitBetweenTwoChecksStartsASniff) {
  struct Case {
    float pan;
    bool sniffs;
  };
  for (const Case c : {Case{0.0f, false}, Case{0.2f, false}, Case{0.24f, false}, Case{0.3f, true}}) {
    DogsGame game;
    game.Play(0, {ThreeWithOneRestricted});
    if (c.pan > 0.0f) game.Pan(c.pan);
    game.Wait(5.0);
    EXPECT_EQ(game.detector->Scanning() || game.controller->FindShown(), c.sniffs) << "pan " << c.pan;
    EXPECT_EQ(game.controller->Item().has_value(), c.sniffs) << "pan " << c.pan;
  }
}

TEST(DogsSniffing, ContinuousPanningIsCheckedAtMostOnceASecond) {
  DogsGame game;
  game.Play(0, {ThreeWithOneRestricted});
  SniffLog log;
  // Round and round a circle of 0.28 units every 2.2 s: any two checks a second apart see it moved.
  game.Send(Platform::InputEvent::Kind::PointerDown, game.finger);
  const glm::vec2 centre = game.finger - glm::vec2{280.0f, 0.0f};
  for (int i = 0; i < DogsGame::Frames(4.5); ++i) {
    const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(DogsGame::Frames(2.2));
    game.Send(Platform::InputEvent::Kind::PointerMove, centre + 280.0f * glm::vec2{std::cos(angle), std::sin(angle)});
    log.Watch(game);
  }
  ASSERT_EQ(log.times.size(), 4u) << "a sniff at every check";
  for (size_t i = 1; i < log.times.size(); ++i) EXPECT_GT(log.times[i] - log.times[i - 1], 1.0) << "sniff " << i;
  EXPECT_GT(log.times.front(), 1.0) << "the first check comes after a second";
}

TEST(DogsSniffing, PanningDuringAScanEmptiesTheMeterAndDrawsAgain) {
  DogsGame game;
  game.Play(0, {{{"Knife", "Apple", "Book", "Comb", "Keys"}, {"Knife"}}});
  game.Pan(0.3f);
  ASSERT_TRUE(game.WaitUntil([&] { return game.detector->Scanning(); }));
  std::set<std::string> drawn{game.controller->Item()->name};
  // Each sniff comes at a check; the next check is a second later, after the pan.
  for (int sniff = 0; sniff < 6; ++sniff) {
    game.Wait(0.3);
    const float before = game.Fill();
    EXPECT_GT(before, 0.1f);
    game.Pan(sniff % 2 == 0 ? -0.3f : 0.3f, 0.3);  // back and forth, inside the camera's box
    ASSERT_TRUE(game.WaitUntil([&] { return game.Fill() < before; }, 1.0)) << "sniff " << sniff;
    EXPECT_LT(game.Fill(), 0.05f);
    EXPECT_FALSE(game.controller->FindShown());
    drawn.insert(game.controller->Item()->name);
  }
  EXPECT_GT(drawn.size(), 1u) << "each sniff draws from the items anew";
}

// The pop-up names a find as the clipboard and the restricted list do, not by its object's name.
TEST(DogsFinds, TheFindIsNamedByTheItemsOwnName) {
  for (auto [item, shown] : {std::pair{"Glasses", "Found: Sunglasses"}, {"Taser", "Found: Stun gun"}}) {
    DogsGame game;
    game.Play(0, {{{item}, {}}});
    ASSERT_TRUE(game.SniffOut());
    EXPECT_EQ(game.controller->ItemFoundLabel->GetText(), shown);
  }
}

TEST(DogsFinds, AnAllowedFindPassesByItselfAfterTwoSecondsAndScores) {
  DogsGame game;
  game.Play(0, {{{"Apple", "Book"}, {}}});
  ASSERT_TRUE(game.SniffOut());
  EXPECT_EQ(game.controller->ItemFoundLabel->GetText(), "Found: " + game.controller->Item()->itemName);
  EXPECT_TRUE(game.controller->ItemFoundPopup->ActiveSelf());
  EXPECT_FALSE(game.ui->mainControlsPanel->PassBtn->ActiveSelf()) << "no verdict to give";
  EXPECT_FALSE(game.camera->Enabled()) << "panning stops while a find is shown";
  const int score = game.Progress().Data.Score;

  game.Wait(1.95);
  EXPECT_TRUE(game.controller->FindShown());
  game.Wait(0.1);
  EXPECT_FALSE(game.controller->FindShown());
  EXPECT_EQ(game.Progress().Data.Score, score + 250);
  EXPECT_EQ(game.controller->LevelItems().size(), 1u);
  EXPECT_TRUE(game.camera->Enabled());
  EXPECT_FALSE(game.controller->ItemFoundPopup->ActiveSelf());
}

TEST(DogsFinds, ARestrictedFindWaitsForTheArrestAndTheControlsGoAgain) {
  DogsGame game;
  game.Play(0, {{{"Knife", "Knife", "Apple"}, {"Knife"}}});  // after one Knife the level goes on
  ASSERT_TRUE(game.SniffOut());
  if (game.controller->Item()->name != "Knife") {
    game.JudgeRight();
    ASSERT_TRUE(game.SniffOut());
  }
  ASSERT_EQ(game.controller->Item()->name, "Knife");
  auto& controls = *game.ui->mainControlsPanel;
  EXPECT_TRUE(controls.PassBtn->ActiveInHierarchy());
  EXPECT_TRUE(controls.ArrrestBtn->ActiveInHierarchy());
  game.Wait(5.0);
  EXPECT_TRUE(game.controller->FindShown()) << "a restricted find never passes by itself";

  game.Tap(*controls.ArrrestBtn);
  EXPECT_FALSE(game.controller->FindShown());
  EXPECT_FALSE(controls.PassBtn->ActiveSelf()) << "no verdict without a find";
  EXPECT_FALSE(controls.ArrrestBtn->ActiveSelf());
  const int score = game.Progress().Data.Score;
  game.controller->OnPass(false);
  EXPECT_FALSE(game.controller->LevelFinished()) << "a verdict with no find on show judges nothing";
  EXPECT_EQ(game.Progress().Data.Score, score);
}

TEST(DogsWin, ThreeRightVerdictsWinWithTheWinScreenHalfASecondAfterTheLast) {
  DogsGame game;
  game.Play(0, {ThreeWithOneRestricted});
  const int score = game.Progress().Data.Score;
  const int level = game.Progress().Data.Level;
  double lastVerdict = 0.0;
  for (int verdict = 0; verdict < 3; ++verdict) {
    ASSERT_TRUE(game.SniffOut());
    ASSERT_FALSE(game.controller->LevelFinished());
    game.JudgeRight();
    lastVerdict = game.Now();
  }
  ASSERT_TRUE(game.controller->LevelFinished());
  EXPECT_EQ(game.Progress().Data.Score, score + 750);
  EXPECT_FALSE(game.Shown(game.ui->winPanel.Get()));
  EXPECT_FALSE(game.Shown(game.ui->mainControlsPanel.Get()));
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown(game.ui->winPanel.Get()); }, 1.0));
  EXPECT_NEAR(game.Now() - lastVerdict, 0.5, 1.5 / DogsGame::FramesPerSecond);
  EXPECT_EQ(game.Progress().Data.Level, level + 1);
  EXPECT_EQ(game.Progress().Data.DogsPreset, 0) << "a single preset comes round again";
}

TEST(DogsWin, AnItemListedTwiceNeedsTwoRightVerdicts) {
  DogsGame game;
  game.Play(0, {{{"Phone", "Phone"}, {}}});
  ASSERT_TRUE(game.SniffOut());
  game.JudgeRight();
  EXPECT_EQ(game.controller->LevelItems().size(), 1u);
  EXPECT_FALSE(game.controller->LevelFinished());
  ASSERT_TRUE(game.SniffOut());
  EXPECT_EQ(game.controller->Item()->name, "Phone") << "the same item is drawn again until judged right";
  game.JudgeRight();
  EXPECT_TRUE(game.controller->LevelFinished());
}

TEST(DogsWin, APresetWinAdvancesTheStoredPresetAndTheLastWrapsToTheFirst) {
  const std::vector<DogsGame::PresetNames> four(4, {{"Apple"}, {}});
  struct Case {
    int stored;
    int next;
  };
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 0}, Case{7, 1}}) {
    DogsGame game;
    game.Play(c.stored, four);
    ASSERT_TRUE(game.SniffOut());
    game.JudgeRight();
    ASSERT_TRUE(game.controller->LevelFinished());
    // A stored index past the end (the content now has fewer presets) starts the presets over.
    EXPECT_EQ(game.Progress().Data.DogsPreset, c.next) << "stored " << c.stored;
  }
}

// A wrong verdict fails with the skip offer; the skip completes the level and keeps the preset. The
// controls offer a verdict on restricted finds only, so an arrest of an allowed one comes from the
// controller's verdict call, before the automatic pass.
TEST(DogsFail, AWrongVerdictFailsAndTheSkipCompletesTheLevelOnTheSamePreset) {
  struct Case {
    std::string item;  // the only item of the level
    bool restricted;
    bool pass;  // the verdict given: a tap on Pass for the restricted item
    std::string_view message;
  };
  const Case cases[] = {
      {"Knife", true, true, Tarvello::UI::FailPanel::MissedRestrictedObject},
      {"Apple", false, false, Tarvello::UI::FailPanel::ArrestedInnocent},
  };
  for (const Case& c : cases) {
    DogsGame game;
    game.Play(
        1, {{{"Apple"}, {}}, {{c.item}, c.restricted ? std::vector<std::string>{c.item} : std::vector<std::string>{}}});
    ASSERT_TRUE(game.SniffOut());
    const int score = game.Progress().Data.Score;
    const int level = game.Progress().Data.Level;
    if (c.restricted)
      game.Tap(*game.ui->mainControlsPanel->PassBtn);
    else
      game.controller->OnPass(c.pass);
    ASSERT_TRUE(game.controller->LevelFinished());
    EXPECT_TRUE(game.Shown(game.ui->failPanel.Get()));
    EXPECT_EQ(game.ui->failPanel->messageLabel->GetText(), c.message);
    EXPECT_TRUE(game.ui->failPanel->_skipButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(game.controller->LevelItems().size(), 1u) << "a wrong verdict keeps the item";
    EXPECT_EQ(game.Progress().Data.Score, score);

    game.ui->failPanel->ContinueGame.Raise();  // the skip reward was earned
    game.Step(2);
    EXPECT_TRUE(game.Shown(game.ui->winPanel.Get()));
    EXPECT_FALSE(game.Shown(game.ui->failPanel.Get()));
    EXPECT_EQ(game.Progress().Data.Level, level + 1);
    EXPECT_EQ(game.Progress().Data.DogsPreset, 1) << "the next dog level plays the same preset";
  }
}

// The one outcome of a level whose time runs out while an allowed find waits to pass by itself: the
// fail. The automatic pass is dropped with it; the add-time reward shows the find again.
TEST(DogsFail, TimeRunningOutDuringTheAutomaticPassFailsOnlyAndExtraTimeResumesTheFind) {
  DogsGame game;
  game.Play(0, {{{"Apple"}, {}}});
  // Sniff so that the find comes about a second before the end of the countdown.
  game.WaitUntil([&] { return game.controller->TimeLeft() < 4.0f; }, 60.0);
  ASSERT_TRUE(game.SniffOut());
  ASSERT_GT(game.controller->TimeLeft(), 0.0f);
  ASSERT_LT(game.controller->TimeLeft(), 2.0f);
  const auto before = game.Progress().Data;

  game.Wait(4.0);
  EXPECT_TRUE(game.Shown(game.ui->failPanel.Get()));
  EXPECT_EQ(game.ui->failPanel->messageLabel->GetText(), Tarvello::UI::FailPanel::TimeIsUp);
  EXPECT_FALSE(game.Shown(game.ui->winPanel.Get())) << "no win behind the fail screen";
  EXPECT_EQ(game.Progress().Data.Score, before.Score) << "the automatic pass did not score";
  EXPECT_EQ(game.Progress().Data.Level, before.Level);
  EXPECT_EQ(game.Progress().Data.DogsPreset, before.DogsPreset);
  EXPECT_EQ(game.controller->LevelItems().size(), 1u);
  EXPECT_FALSE(game.camera->Enabled()) << "panning stays off behind the fail screen";
  game.controller->OnPass(true);
  EXPECT_EQ(game.Progress().Data.Score, before.Score) << "a verdict after the end does nothing";

  game.ui->failPanel->TimeAdded.Raise();  // the add-time reward was earned
  EXPECT_NEAR(game.controller->TimeLeft(), Tarvello::LevelRules::ExtraTime, 0.001f);
  EXPECT_TRUE(game.controller->ItemFoundPopup->ActiveSelf()) << "the find is shown again";
  ASSERT_TRUE(game.WaitUntil([&] { return game.controller->LevelFinished(); }, 2.5));
  EXPECT_EQ(game.Progress().Data.Score, before.Score + 250);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Shown(game.ui->winPanel.Get()); }, 1.0));
  EXPECT_EQ(game.Progress().Data.Level, before.Level + 1);
}

TEST(DogsFail, TimeRunningOutWhileSniffingPausesTheMeterUntilExtraTime) {
  DogsGame game;
  game.Play(0, {ThreeWithOneRestricted});
  game.WaitUntil([&] { return game.controller->TimeLeft() < 2.0f; }, 60.0);
  game.PanAcross();
  ASSERT_TRUE(game.WaitUntil([&] { return game.controller->LevelFinished(); }, 3.0));
  ASSERT_TRUE(game.detector->Scanning());
  const float fill = game.Fill();
  game.Wait(3.0);
  EXPECT_FLOAT_EQ(game.Fill(), fill) << "the meter holds behind the fail screen";
  EXPECT_FALSE(game.controller->FindShown());

  game.ui->failPanel->TimeAdded.Raise();
  EXPECT_TRUE(game.Shown(game.ui->mainControlsPanel.Get()));
  ASSERT_TRUE(game.WaitUntil([&] { return game.controller->FindShown(); }, 2.1));
  EXPECT_FALSE(game.controller->LevelFinished());
}

}  // namespace
}  // namespace DogsTests
