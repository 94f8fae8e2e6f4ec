// The progress and settings records: first-run values, when they reach the store, and unreadable stored text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

// Follows the two saved records from construction through change and save to a second reader on
// the same store. Settings are written as soon as their service is built, while progress waits for
// Save or Dispose. Unreadable text moves to a backup key, and the record starts from its defaults
// with a warning. Log lines are part of what is checked: these two texts tell whether a save
// reached a file.
constexpr const char* Saved = "Progress saved";
constexpr const char* KeptInMemory = "Progress kept in memory only: nothing is written to disk";

struct SavedRecords : ::testing::Test {
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  PlatformTests::LogCapture captured{log};

  int LinesSaying(const std::string& text) const {
    int count = 0;
    // Compares the whole message, so a longer line that merely contains the text does not count.
    for (const auto& line : captured.Lines()) count += line.message == text;
    return count;
  }
};

TEST_F(SavedRecords, FirstRunStoresTheSettingsAtOnceButNotTheProgress) {
  Tarvello::GameProgress progress(store, log);
  Tarvello::GameDataStorageService settings(store, log);

  // Both services have been built by now, and just the settings have written their key.
  EXPECT_FALSE(store.HasKey("_progress0002"));
  EXPECT_EQ(progress.Data.Level, 0);
  EXPECT_EQ(progress.Data.RankProgress, 0.0f);
  auto stored = Platform::ReadJson<Tarvello::GameData>(store.GetString("_tarvelloData_0614ab"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Sound, 1);
  EXPECT_EQ(stored->Vibration, 1);
  EXPECT_EQ(stored->FirstLaunch, 1);
  EXPECT_EQ(settings.Data().Sound, 1);
  EXPECT_EQ(captured.Problems(), 0) << captured.Dump();
}

TEST_F(SavedRecords, ProgressReachesTheStoreOnlyWhenSavedAndReadsBackWhole) {
  {
    Tarvello::GameProgress progress(store, log);
    progress.Data = {.Level = 3,
                     .Env = 2,
                     .PrevScore = 500,
                     .Score = 750,
                     .PrevRank = 1,
                     .Rank = 2,
                     .BaggageClaimLvl = 0,
                     .PrevRankProgress = 0.25f,
                     .RankProgress = 0.6f,
                     .BaggageClaimItems = 1,
                     .DogsPreset = 2};
    EXPECT_FALSE(store.HasKey("_progress0002")) << "changing the record writes nothing";
    // Dispose is the save point here. The count below is taken after the block ends, so it also
    // shows that destroying the object adds no second save.
    progress.Dispose();
  }
  EXPECT_EQ(LinesSaying(KeptInMemory), 1);
  Tarvello::GameProgress again(store, log);
  EXPECT_EQ(again.Data.Level, 3);
  EXPECT_EQ(again.Data.Env, 2);
  EXPECT_EQ(again.Data.Score, 750);
  EXPECT_EQ(again.Data.PrevRankProgress, 0.25f);
  // Exact comparison is intended: 0.6 has no exact binary form, so the stored text must carry
  // enough digits to give back the same float.
  EXPECT_EQ(again.Data.RankProgress, 0.6f);
  EXPECT_EQ(again.Data.DogsPreset, 2);
}

// The save line says whether the record reached a file: a memory store, or a file store that could not
// create its file, keeps it only for this run.
TEST(SavedRecordsLine, SaysSavedOnlyWhenTheRecordReachesAFile) {
  using Opener =
      std::function<std::unique_ptr<Platform::IPreferenceStore>(const std::filesystem::path&, Platform::Log&)>;
  const auto fileAt = [](std::filesystem::path relative) -> Opener {
    // The path is captured by value because the opener runs after fileAt has returned and its
    // parameter is gone.
    return [relative](const std::filesystem::path& folder, Platform::Log& log) {
      return Platform::SqlitePreferenceStore::Open(folder / relative, log);
    };
  };
  const struct {
    const char* name;
    Opener open;
    const char* line;
  } cases[] = {
      {"memory",
       [](const std::filesystem::path&, Platform::Log&) -> std::unique_ptr<Platform::IPreferenceStore> {
         return std::make_unique<Platform::MemoryPreferenceStore>();
       },
       KeptInMemory},
      {"file", fileAt("prefs.sqlite"), Saved},
      {"file under a file", fileAt("blocker/prefs.sqlite"), KeptInMemory},
  };
  for (const auto& c : cases) {
    PlatformTests::TempFolder folder;
    // A regular file takes the name that the third case needs as a folder, so blocker/prefs.sqlite
    // cannot be created. The other two cases ignore it.
    std::ofstream(folder / "blocker") << "a file where the data folder should be";
    Platform::Log log{false};
    PlatformTests::LogCapture captured{log};
    const auto store = c.open(folder.Path(), log);
    Tarvello::GameProgress progress(*store, log);
    progress.Data.Score = 250;
    progress.Save();
    ASSERT_FALSE(captured.Lines().empty()) << c.name;
    // The last line is the one from Save; opening the store may have logged others before it.
    EXPECT_EQ(captured.Lines().back().message, c.line) << c.name << "\n" << captured.Dump();
    // The record must be readable in all three cases, so a store without a file still serves the
    // running game.
    EXPECT_NE(store->GetString("_progress0002").find("\"Score\":250"), std::string::npos) << c.name;
  }
}

TEST_F(SavedRecords, SettingsChangesAreStoredBySaveDataAndSeenByTheNextScene) {
  Tarvello::GameDataStorageService first(store, log);
  first.Data().Sound = 0;
  first.Data().FirstLaunch = 0;
  first.SaveData();
  // A second service on the same store stands for the next scene. Vibration was not touched and
  // must come back as 1, since the whole record is written.
  Tarvello::GameDataStorageService next(store, log);
  EXPECT_EQ(next.Data().Sound, 0);
  EXPECT_EQ(next.Data().Vibration, 1);
  EXPECT_EQ(next.Data().FirstLaunch, 0);
}

// A damaged save must not stop the game: the text is kept aside, one warning names the key, and the
// record starts as on a first run.
TEST_F(SavedRecords, UnreadableRecordsAreSetAsideAndStartFromDefaults) {
  struct Case {
    const char* key;
    const char* backup;
    const char* text;
  };
  // The texts fail in different ways: cut-off JSON, a wrong type, no JSON, an array instead of an
  // object, missing members, a misspelt name, an extra member, and 0.0 where an integer belongs.
  const Case cases[] = {
      {"_progress0002", "_progress0002_unreadable", "{\"Level\": 4, \"Env\""},
      {"_progress0002", "_progress0002_unreadable", "{\"Level\": \"four\"}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "not json"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "[1, 1, 1]"},
      // Valid JSON that is not the whole record: a field would silently take its default.
      {"_progress0002", "_progress0002_unreadable", "{}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "{}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "{\"Sounb\":0,\"Vibration\":1,\"FirstLaunch\":0}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "{\"Sound\":0,\"Vibration\":1}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable",
       "{\"Sound\":0,\"Vibration\":1,\"FirstLaunch\":0,\"Volume\":3}"},
      {"_tarvelloData_0614ab", "_tarvelloData_0614ab_unreadable", "{\"Sound\":0.0,\"Vibration\":1,\"FirstLaunch\":0}"},
  };
  for (const Case& c : cases) {
    Platform::MemoryPreferenceStore damaged;
    damaged.SetString(c.key, c.text);
    Platform::Log quiet(false);
    PlatformTests::LogCapture lines(quiet);

    // Both services read the same store although one key is damaged. The other key is simply
    // missing, which must not warn, so the total stays at one problem.
    Tarvello::GameProgress progress(damaged, quiet);
    Tarvello::GameDataStorageService settings(damaged, quiet);

    EXPECT_EQ(damaged.GetString(c.backup), c.text) << c.text;
    EXPECT_EQ(lines.Problems(), 1) << lines.Dump();
    ASSERT_FALSE(lines.Lines().empty());
    EXPECT_NE(lines.Lines().back().message.find(c.key), std::string::npos) << lines.Dump();
    EXPECT_EQ(progress.Data.Level, 0);
    // Several damaged settings texts hold a readable Sound of 0. Getting 1 here shows that the
    // record is dropped as a whole and no field is salvaged from it.
    EXPECT_EQ(settings.Data().Sound, 1);
    EXPECT_EQ(settings.Data().FirstLaunch, 1);
  }
}

TEST_F(SavedRecords, ASetAsideProgressIsReplacedAtTheNextSaveAndWarnsOnlyOnce) {
  store.SetString("_progress0002", "{broken");
  Tarvello::GameProgress progress(store, log);
  // Setting the text aside also removes the original key, so the bad text cannot be read again at
  // a later start.
  EXPECT_FALSE(store.HasKey("_progress0002")) << "nothing is written until a save point";
  progress.Data.Score = 250;
  progress.Save();
  Tarvello::GameProgress next(store, log);
  EXPECT_EQ(next.Data.Score, 250);
  // The good save goes under the main key and leaves the backup as it was. The second reader then
  // finds valid text, so the warning count stays at one across both.
  EXPECT_EQ(store.GetString("_progress0002_unreadable"), "{broken");
  EXPECT_EQ(captured.Problems(), 1) << captured.Dump();
}

}  // namespace
