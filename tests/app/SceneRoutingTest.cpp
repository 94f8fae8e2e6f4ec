// Which scene each level slot plays, following next level and restart through real scene loads.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameFixture.h"

namespace {

struct RoutingGame : GameFixture {
  std::vector<int> loads;  // build index of every scene load, launch included
  int seenLoads = 0;

  void Record() {
    if (World().SceneLoadCount() == seenLoads) return;
    seenLoads = World().SceneLoadCount();
    loads.push_back(World().ActiveSceneIndex());
  }
  // A few frames: enough for a load requested at start-up to happen as well.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      Step();
      Record();
    }
  }
  // What a won level does: the completion rule advances the slot, the win screen asks for the next level.
  void WinLevel() {
    Router().AdvanceLevelSlot();
    Router().LoadNextLevel();
    Settle();
  }
};

// Every case wins each slot once, so the last win wraps the slot back to the first entry.
TEST(SceneRouting, EachSlotPlaysInItsScene) {
  struct Case {
    std::vector<int> levelsSequence;
    std::vector<int> expectedLoads;
  };
  const Case cases[] = {
      // Scene 0 reloads itself for the next level and routes vehicle (4) and dog (5) levels at start-up.
      {{0, 4, 5, 1}, {0, 0, 2, 0, 3, 0, 0}},
      // A baggage level (3) is loaded straight from scene 0; its next level goes back through scene 0.
      {{0, 3}, {0, 1, 0}},
      // A sequence that starts on another mode leaves scene 0 at launch.
      {{5, 2}, {0, 3, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    RoutingGame game;
    game.content.GameConfig().gameSettings.levelsSequence = c.levelsSequence;
    game.Start();
    game.Record();
    game.Settle();
    for (size_t slot = 0; slot < c.levelsSequence.size(); ++slot) game.WinLevel();
    EXPECT_EQ(game.loads, c.expectedLoads) << "sequence of " << c.levelsSequence.size();
    EXPECT_EQ(game.Progress().Data.Env, 0);
  }
}

TEST(SceneRouting, TheLastPassengerSlotPlaysItsEnvironmentInSceneZero) {
  RoutingGame game;
  game.content.GameConfig().gameSettings.levelsSequence = {0, 4, 5, 1};
  game.Start();
  game.Progress().Data.Env = 3;
  game.Router().LoadNextLevel();
  game.Settle();
  EXPECT_EQ(game.World().ActiveSceneIndex(), 0);
  EXPECT_EQ(game.Router().CurrentLevelKind(), 1) << "environment 1";
}

TEST(SceneRouting, RestartReplaysTheSameSlotInTheSameScene) {
  RoutingGame game;
  game.content.GameConfig().gameSettings.levelsSequence = {0, 4, 5, 1};
  game.Start();
  game.Progress().Data.Env = 1;
  game.Router().LoadNextLevel();
  game.Settle();
  ASSERT_EQ(game.World().ActiveSceneIndex(), 2);
  const int loads = game.World().SceneLoadCount();
  game.Router().RestartLevel();
  game.Settle();
  EXPECT_EQ(game.World().ActiveSceneIndex(), 2);
  EXPECT_EQ(game.World().SceneLoadCount(), loads + 1);
  EXPECT_EQ(game.Progress().Data.Env, 1);
}

}  // namespace
