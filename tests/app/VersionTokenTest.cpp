// The release marker: a store that has the configured token key keeps everything; any other store is wiped once.
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "app/ProjectInstaller.h"
#include "platform/json/JsonRecord.h"

namespace {

// Fills memory stores with a played game's keys and runs the token check on them, then repeats the
// check through a full game start. The outcome depends on whether the configured key exists: with
// it the entries stay equal, without it the store shrinks to that key at 0. The helper writes no
// token, so a test that wants the data kept must add one itself.
void FillWithAPlayersData(Platform::IPreferenceStore& store) {
  store.SetString("_progress0002",
                  Platform::WriteJson(Tarvello::GameProgress::ProgressData{.Level = 5, .Env = 3, .Score = 1250}));
  store.SetString("_tarvelloData_0614ab", R"({"Sound":0,"Vibration":1,"FirstLaunch":0})");
  store.SetInt("sex", 1);
  store.SetInt("loop_0", 2);
  store.SetInt("_attr", 1);
}

TEST(VersionToken, AStoreWithTheTokenKeyKeepsEveryKey) {
  Platform::MemoryPreferenceStore store;
  FillWithAPlayersData(store);
  store.SetInt("081021a", 0);
  const auto before = store.AllEntries();
  ProjectInstaller::CheckVersionToken(store, "081021a");
  EXPECT_EQ(store.AllEntries(), before);
}

TEST(VersionToken, AStoreWithoutItLosesEveryKeyAndHoldsOnlyTheTokenAtZero) {
  for (const char* earlierToken : {"", "070921b"}) {
    Platform::MemoryPreferenceStore store;
    FillWithAPlayersData(store);
    // The empty case stands for a store with no token at all, so an older token and a missing one
    // must end the same way.
    if (*earlierToken) store.SetInt(earlierToken, 0);
    ProjectInstaller::CheckVersionToken(store, "081021a");
    EXPECT_EQ(store.AllEntries(), (Platform::MemoryPreferenceStore::Entries{{"081021a", 0}})) << earlierToken;
  }
}

TEST(VersionToken, TheWipeRunsBeforeTheProgressIsReadAndOnlyOncePerToken) {
  GameFixture game;
  FillWithAPlayersData(game.store);
  game.Start();
  EXPECT_EQ(game.Progress().Data.Level, 0) << "the old release's progress is gone";
  EXPECT_EQ(game.store.GetInt("081021a", -1), 0);
  game.Progress().Data.Level = 2;
  game.Restart();
  EXPECT_EQ(game.Progress().Data.Level, 2) << "the second start keeps this release's store";
}

}  // namespace
