// The game's tuning records: what the shipped content holds, and what bad records are stopped with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/GameContent.h"
#include "core/SceneList.h"
#include "platform/TempFolder.h"
#include "platform/content/ContentError.h"

namespace {

// Reads the shipped records as they stand, so a tuning edit that breaks one of these orderings
// fails here and not in play.
TEST(GameRecords, TheLevelSequenceOpensWithPassengersThenBringsInEachModeInTurn) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const auto& settings = content.GameConfig().gameSettings;
  const std::vector<int>& sequence = settings.levelsSequence;
  ASSERT_FALSE(sequence.empty());
  // Kinds 0, 1 and 2 count as passenger levels; 3, 4 and 5 are baggage, vehicle and dogs.
  EXPECT_LT(sequence.front(), 3) << "the first level is a passenger level";
  // The set drops repeats, so a kind may come up many times in the sequence, but each of the six
  // must appear and a 6 or a -1 would fail.
  EXPECT_EQ(std::set<int>(sequence.begin(), sequence.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
  // The index of a kind's first entry: in [0, 3, 1, 4], kind 4 gives 3. A kind that is absent
  // gives the sequence's length.
  auto firstOf = [&](int kind) { return std::find(sequence.begin(), sequence.end(), kind) - sequence.begin(); };
  EXPECT_LT(firstOf(3), firstOf(4));
  EXPECT_LT(firstOf(4), firstOf(5));
  EXPECT_GE(settings.ranks.size(), 8u);
  // Passengers are created on the queue's side of the scanner frame and inspected on the other.
  EXPECT_LT((settings.spawnPoint.z - settings.walkThroughFramePoint.z) *
                (settings.lookupPoint.z - settings.walkThroughFramePoint.z),
            0.0f)
      << "the frame lies between the queue and the inspection point";
  EXPECT_NE(settings.handcuffsPrefab, nullptr);
  // The token is pinned as a literal, so changing it in the shipped record means changing it here
  // as well.
  EXPECT_EQ(content.ProjectConfig().projectConfig.VersionToken, "081021a");
  // The game's own clips, and the environments' ambience loops besides.
  EXPECT_GT(content.GameConfig().soundSettings.clips.size(), Tarvello::SoundController::GameClips.size());
}

// Each case replaces one file of a copy of the real content; the load stops with this message.
TEST(GameRecords, BadRecordsStopTheLoadNamingFileAndPath) {
  struct Case {
    const char* file;
    // The whole new text of the file, not a patch: whatever else the shipped file held is gone for
    // this case.
    const char* json;
    // Compared as a prefix, so an entry ending in ": " pins the file and path but leaves the
    // wording of the reason free.
    const char* message;
  };
  // The clip cases also fix which error wins. Two "scanner" entries leave out 'alert' too, yet the
  // duplicate is reported, at index 1 where the second one stands. Likewise "scannr" is reported
  // at index 0 before any clip is found missing.
  const Case cases[] = {
      {"records/ProjectConfig.json", R"({"ProjectConfig": {"VersionToken": ""}})",
       "content/records/ProjectConfig.json: /ProjectConfig/VersionToken: "},
      {"records/ProjectConfig.json", R"({"ProjectConfig": {"VersionTokn": "x"}})",
       "content/records/ProjectConfig.json: "},
      {"records/SoundControllerSettings.json", R"({"SoundControllerSettings": {"clips": ["scanner", "scanner"]}})",
       "content/records/SoundControllerSettings.json: /SoundControllerSettings/clips/1: this clip is listed twice"},
      {"records/SoundControllerSettings.json", R"({"SoundControllerSettings": {"clips": ["scanner"]}})",
       "content/records/SoundControllerSettings.json: /SoundControllerSettings/clips: the game plays 'alert'"},
      {"records/SoundControllerSettings.json", R"({"SoundControllerSettings": {"clips": ["scannr"]}})",
       "content/records/SoundControllerSettings.json: /SoundControllerSettings/clips/0: "},
      {"assets/sounds.json", R"({"sound": {"scanner": {"segments": [{"hz": 1200}]}}})",
       "content/assets/sounds.json: /sound/scanner/segments/0: missing key 'duration'"},
  };
  // A fresh copy for each case keeps one broken file from reaching the next case and leaves the
  // shipped content unwritten.
  for (const Case& c : cases) {
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    // The unnamed stream empties the old file and is closed at the end of this statement, so the
    // new text is on disk before the load reads it.
    std::ofstream(root / c.file) << c.json;
    try {
      // Loading happens in the constructor, so the line after it is reached only if the bad record
      // was accepted.
      Tarvello::GameContent content(root);
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const Platform::ContentError& error) {
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // "starts with" test.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

// Swaps the first occurrence only, in its own copy of the text. `from` must be present: otherwise
// find gives npos and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// A complete tuning record with three fields open, for the cases below.
std::string SettingsRecord(const std::string& ranks, const std::string& sequence, const std::string& perLevel) {
  // The arguments are pasted in as raw JSON, so callers bring their own brackets and quotes: "[0,
  // 3]" for the sequence, "3" for the count. The record leaves out minTimePerCharacter, which the
  // default test below depends on.
  return R"({"GameControllerSettings": {
    "spawnPoint": [0, 0, -4], "walkThroughFramePoint": [0, 0, 0], "lookupPoint": [0, 0, 3],
    "characterSpawnAgnleAngle": 0, "copSpawnPoint": [3, 0, 4], "copSpawnPointAngle": -90, "copTarget": [1, 0, 3],
    "copOutTarget": [8, 0, 3], "charOutTarget": [0, 0, 10], "arrestCharAngle": 90, "arrestCopAngle": -90,
    "characterMovingSpeed": 1.5, "characterRotationSpeed": 200, "timePerCharacter": 30, "timeDecreaseAmount": 1,
    "handcuffsPrefab": "Handcuffs", "charactersPerLevel": )" +
         perLevel + R"(, "ranks": )" + ranks + R"(, "levelsSequence": )" + sequence + "}}";
}

// The first case loads the plain record, which shows that the errors of the later cases come from
// their one change and not from the record they share.
TEST(GameRecords, TheTuningRecordRejectsWhatTheGameWouldIndexPastOrDivideUp) {
  struct Case {
    std::string json;
    const char* message;  // empty: the record loads
  };
  const std::string rank = R"([{"icon": "rank_1", "name": "Rookie"}])";
  // Paths count entries from zero, so "club" in second place is reported at levelsSequence/1. The
  // last case adds a field that may be left out, but that is refused when it is given as 0.
  const Case cases[] = {
      {SettingsRecord(rank, "[0, 3]", "3"), ""},
      {SettingsRecord("[]", "[0]", "3"), "/GameControllerSettings/ranks: needs at least one entry"},
      {SettingsRecord(rank, "[]", "3"), "/GameControllerSettings/levelsSequence: needs at least one entry"},
      {SettingsRecord(rank, "[0, \"club\"]", "3"), "/GameControllerSettings/levelsSequence/1: "},
      {SettingsRecord(rank, "[0]", "0"), "/GameControllerSettings/charactersPerLevel: "},
      {SettingsRecord(R"([{"icon": "rank_1", "name": ""}])", "[0]", "3"), "/GameControllerSettings/ranks/0/name: "},
      {Replaced(SettingsRecord(rank, "[0]", "3"), "\"Handcuffs\"", "\"Handcufs\""),
       "/GameControllerSettings/handcuffsPrefab: "},
      {Replaced(SettingsRecord(rank, "[0]", "3"), "\"timeDecreaseAmount\": 1",
                "\"timeDecreaseAmount\": 1, \"minTimePerCharacter\": 0"),
       "/GameControllerSettings/minTimePerCharacter: "},
  };
  for (const Case& c : cases) {
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "records" / "GameControllerSettings.json") << c.json;
    const std::string prefix = std::string("content/records/GameControllerSettings.json: ") + c.message;
    try {
      Tarvello::GameContent content(root);
      // Reached only after a successful load, which is right just for the case with an empty
      // message; for the others the failure prints the error that was due.
      EXPECT_STREQ(c.message, "") << "loaded";
    } catch (const Platform::ContentError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
    }
  }
}

// A record written before the floor existed keeps late levels winnable all the same.
TEST(GameRecords, TheInspectionTimeFloorDefaultsWhenLeftOut) {
  PlatformTests::TempFolder folder;
  const std::filesystem::path root = folder / "content";
  std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
  // No floor is written here, so the value read below can only come from the default.
  std::ofstream(root / "records" / "GameControllerSettings.json")
      << SettingsRecord(R"([{"icon": "rank_1", "name": "Rookie"}])", "[0]", "3");
  Tarvello::GameContent content(root);
  EXPECT_EQ(content.GameConfig().gameSettings.minTimePerCharacter,
            Tarvello::GameControllerSettings::DefaultMinTimePerCharacter);
}

}  // namespace
