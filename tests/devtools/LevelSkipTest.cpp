// The developer level skip in a running level: the completion rule without the start-event mark, by key or overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/DeveloperGame.h"
#include "platform/backends/IDeveloperWidgets.h"
#include "platform/ui/Button.h"
#include "screening/characters/Character.h"
#include "screening/characters/LookupState.h"

namespace {

// The overlay's widgets as a test sees them: the lines drawn, and a click on one button by its label.
struct ClickingWidgets : Platform::IDeveloperWidgets {
  explicit ClickingWidgets(std::string clickOn = {}) : clickOn(std::move(clickOn)) {}
  void Text(std::string_view line) override { lines.emplace_back(line); }
  // True for an exact match of the whole label, so the code that draws the button takes that draw
  // as a click.
  bool Button(std::string_view label) override { return label == clickOn; }
  void Separator() override {}
  // Looks for the part inside one drawn line at a time; text that the panel splits over two lines
  // is not found.
  bool Shows(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::string clickOn;
  std::vector<std::string> lines;
};

// The constructor plays up to the first inspection, so a test body starts in mid-level. GoogleTest
// builds a new fixture for each test, so progress made by one test does not reach the next.
struct LevelSkip : ::testing::Test {
  LevelSkip() {
    game.StartWithTools();
    game.PlayIntoTheFirstInspection();
  }
  Tarvello::UI::WinPanel& Win() { return *game.Ui().winPanel; }
  // Goes by the characters' own state, because game.Inspecting() turns false once the win screen
  // covers the controls, even though the passenger is still in LookupState.
  bool PassengerUnderInspection() {
    for (const auto* character : game.World().FindObjectsOfType<Tarvello::Characters::Character>())
      if (std::dynamic_pointer_cast<Tarvello::Characters::LookupState>(character->CurrentState())) return true;
    return false;
  }
  Tarvello::GameProgress::ProgressData& Data() { return game.Progress().Data; }

  DeveloperGame game;
};

TEST_F(LevelSkip, TheOverlaysButtonMidLevelShowsTheNextRankProgressAndAdvancesLevelAndEnv) {
  ASSERT_TRUE(game.Inspecting()) << "the level is under way: a passenger is being inspected";
  ClickingWidgets before;
  game.tools->Panel().DrawDeveloperPanel(before);
  EXPECT_TRUE(before.Shows("scene 0 Passenger, level slot 0 (kind 0)"));
  EXPECT_TRUE(before.Shows("Level 0  Env 0"));

  ClickingWidgets click(Tarvello::DeveloperPanel::SkipButton);
  game.tools->Panel().DrawDeveloperPanel(click);
  EXPECT_EQ(Data().Level, 0) << "a click while drawing changes nothing until the next frame's updates";
  // TakeInput hands over the events that the click left in the panel. They are queued for
  // frameCount + 1, the frame that the next Step runs, which is why Level is still 0 before that
  // step and 1 after it.
  std::vector<Platform::InputEvent> pressed;
  game.tools->Panel().TakeInput(pressed);
  for (const Platform::InputEvent& event : pressed)
    game.backend.Input().Queue(game.World().GetTime().frameCount + 1, event);
  game.Step();

  EXPECT_EQ(Data().Level, 1);
  EXPECT_EQ(Data().Env, 1);
  EXPECT_FLOAT_EQ(Data().PrevRankProgress, 0.0f);
  EXPECT_FLOAT_EQ(Data().RankProgress, 0.33f);
  EXPECT_TRUE(Win().GetGameObject().ActiveInHierarchy());
  // The progress data has changed after a single frame, but the label follows the filling bar and
  // needs these frames to arrive at 33%.
  game.Step(120);
  EXPECT_EQ(Win().rankProgressLabel->GetText(), "33%");
  // The controls are hidden behind the win screen's dim; the passenger is still being inspected.
  EXPECT_FALSE(game.Inspecting());
  EXPECT_TRUE(PassengerUnderInspection()) << "the level runs on behind the win screen";

  ClickingWidgets after;
  game.tools->Panel().DrawDeveloperPanel(after);
  EXPECT_TRUE(after.Shows("level slot 1 (kind 0)"));
}

TEST_F(LevelSkip, ANextLevelAfterASkipIsReachedAsAfterAWinButSendsNoStartEvent) {
  game.PressSkipKey();
  // Taken after the skip and before the button press, so that the loop below can tell the next
  // level's load by the changed count.
  const int loads = game.World().SceneLoadCount();
  game.Step(120);
  Win().nextLevelButton->GetComponent<Platform::Button>()->OnClick.Raise();
  // Stops at the first new load. The limit of 600 frames turns a load that does not come into a
  // failed expectation instead of an endless loop.
  for (int frame = 0; frame < 600 && game.World().SceneLoadCount() == loads; ++frame) game.Step();

  EXPECT_EQ(game.World().SceneLoadCount(), loads + 1) << "the interstitial closed and the next level loaded";
  EXPECT_EQ(game.World().ActiveSceneIndex(), game.Router().CurrentLevelScene());
  // Gives the second level time to run, so that a Start event sent by it would be in the log
  // before the lines are counted.
  game.Step(60);
  const std::vector<std::string> lines = game.AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u) << "Start and Complete of the first level, and no Start for the second";
  EXPECT_NE(lines[0].find(R"("status":"Start","name":"Level_1")"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(R"("status":"Complete","name":"Level_1")"), std::string::npos) << lines[1];
}

// The skip is a cheat: a player's session (no --dev) has no skip key at all.
TEST(LevelSkipOutsideDeveloperSessions, TheDKeyCompletesNothing) {
  DeveloperGame game;
  game.StartWithTools(false);
  game.PlayIntoTheFirstInspection();
  // Shows that the level has reached the point where the fixture's tests skip successfully, so the
  // key's lack of effect comes from the session and not from pressing too early.
  ASSERT_TRUE(game.Inspecting());
  game.PressSkipKey();
  game.Step(30);
  EXPECT_EQ(game.Progress().Data.Level, 0);
  EXPECT_FALSE(game.Ui().winPanel->GetGameObject().ActiveSelf());
  EXPECT_EQ(game.AnalyticsLines().size(), 1u) << "only the level's Start";
}

TEST_F(LevelSkip, ThreeSkipsAreThreeCompletionsEachWithItsOwnWinScreen) {
  // The rank names come from the loaded settings, so renaming a rank in the content does not break
  // the test. At least two ranks must exist.
  const auto& ranks = game.Project().Resolve<Tarvello::GameController::Settings>().ranks;
  struct Shown {
    std::string bar;   // where the bar rests once filled
    std::string rank;  // the rank line then
  };
  // The third bar crosses the threshold: it empties and announces the next rank.
  const Shown shown[] = {{"33%", ranks[0].name}, {"66%", ranks[0].name}, {"0%", "NEW RANK! " + ranks[1].name}};
  for (const Shown& expected : shown) {
    game.PressSkipKey();
    game.Step(150);  // the bar fills at its own pace
    EXPECT_EQ(Win().rankProgressLabel->GetText(), expected.bar);
    EXPECT_EQ(Win().rankLabel->GetText(), expected.rank);
  }
  EXPECT_EQ(Data().Level, 3);
  EXPECT_EQ(Data().Env, 3);
  EXPECT_FLOAT_EQ(Data().RankProgress, 0.0f) << "the full bar was emptied after its screen";
  EXPECT_EQ(Data().Rank, 2) << "the rank indices moved twice on the third";

  std::vector<std::string> completes;
  for (const std::string& line : game.AnalyticsLines())
    if (line.find(R"("status":"Complete")") != std::string::npos) completes.push_back(line);
  ASSERT_EQ(completes.size(), 3u);
  // Level names count from 1 and the vector from 0: i = 2 must hold Level_3.
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(completes[static_cast<size_t>(i)].find("Level_" + std::to_string(i + 1)), std::string::npos);
}

}  // namespace
