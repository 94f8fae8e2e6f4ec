// The real game started on a damaged, unreadable or unwritable store: it plays, says so once and keeps what it could
// not read.
//
// Each case damages the store of a data folder that a previous run left (with a progress record of some
// value), then runs `checkpoint --headless --frames 120 --data-dir D` and checks the exit, the warning and
// error lines on stderr, where the damaged data went, and that the store works again afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "core/GameData.h"
#include "core/GameProgress.h"
#include "core/PreferenceKeys.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "reliability/GameRun.h"

namespace {

namespace fs = std::filesystem;
using Platform::SqlitePreferenceStore;
using ReliabilityTests::GameRun;
using Tarvello::PreferenceKey;
using Tarvello::PreferenceKeys;

constexpr int Frames = 120;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Junk(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class DamagedStore : public ::testing::Test {
 protected:
  // A store as the game leaves it, with a progress record the player would not want to lose.
  void SetUp() override {
    const GameRun first = GameRun::Play(data, 10);
    ASSERT_EQ(first.ExitCode(), 0) << first.Describe();
    // The store is the one SQLite file the game left in its data folder, whatever the game calls it.
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().extension() == ".sqlite") file = entry.path();
    }
    ASSERT_FALSE(file.empty()) << "the game left no .sqlite store in " << data;
    const auto store = Open();
    Tarvello::GameProgress progress(*store, log);
    progress.Data.Level = 7;
    progress.Data.Score = 1234;
    progress.Save();
    ASSERT_TRUE(store->IsSaving());
  }

  std::unique_ptr<SqlitePreferenceStore> Open() { return SqlitePreferenceStore::Open(file, log); }

  // The game ran its frames and ended normally, and told the player exactly one thing.
  static void ExpectPlayedAndSaidOnce(const GameRun& run) {
    EXPECT_EQ(run.ExitCode(), 0) << run.Describe();
    EXPECT_NE(run.Err().find("ran " + std::to_string(Frames) + " frames"), std::string::npos) << run.Describe();
    EXPECT_EQ(run.Problems().size(), 1u) << run.Describe();
  }

  // After the run the store opens cleanly and holds both records in readable form.
  void ExpectStoreWorksAgain() {
    const auto store = Open();
    EXPECT_TRUE(store->IsSaving());
    EXPECT_TRUE(
        Platform::ReadJson<Tarvello::GameProgress::ProgressData>(store->GetString(PreferenceKeys::Progress.key)));
    EXPECT_TRUE(Platform::ReadJson<Tarvello::GameData>(store->GetString(PreferenceKeys::GameData.key)));
    EXPECT_EQ(captured.Problems(), 0) << captured.Dump();
  }

  PlatformTests::TempFolder folder;
  fs::path data = folder / "data";
  fs::path file;
  Platform::Log log{false};
  PlatformTests::LogCapture captured{log};
};

// ---------------------------------------------------------------------------------------------------
// The store file's bytes damaged

struct FileDamage {
  std::string name;
  std::function<std::string(const std::string& good)> damage;
};

std::vector<FileDamage> FileDamages() {
  std::vector<FileDamage> cases;
  // Inside the 100-byte header, at its end, inside the first page and at and around page boundaries.
  for (size_t offset : {1, 50, 99, 100, 101, 512, 4095, 4096, 4097, 8191, 8192}) {
    cases.push_back(
        {"TruncatedAt" + std::to_string(offset), [offset](const std::string& good) { return good.substr(0, offset); }});
  }
  // The header's write-format byte: SQLite then reads the file but refuses to write it.
  cases.push_back({"WriteFormatByteDamaged", [](const std::string& good) {
                     std::string damaged = good;
                     damaged[18] = 7;
                     return damaged;
                   }});
  cases.push_back({"TruncatedByOneByte", [](const std::string& good) { return good.substr(0, good.size() - 1); }});
  cases.push_back({"ZeroFilled", [](const std::string& good) { return std::string(good.size(), '\0'); }});
  cases.push_back({"Junk", [](const std::string& good) { return Junk(good.size()); }});
  cases.push_back(
      {"JunkAfterTheHeader", [](const std::string& good) { return good.substr(0, 100) + Junk(good.size() - 100); }});
  return cases;
}

class DamagedStoreFile : public DamagedStore, public ::testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedStoreFile, GamePlaysSaysOnceAndKeepsTheDamagedFileAside) {
  const std::string good = ReadBytes(file);
  ASSERT_GT(good.size(), 8192u) << "the cases expect a store of at least three pages";
  const std::string damaged = GetParam().damage(good);
  WriteBytes(file, damaged);

  const GameRun run = GameRun::Play(data, Frames);
  ExpectPlayedAndSaidOnce(run);
  const fs::path aside = fs::path(file) += ".corrupt-1";
  EXPECT_TRUE(fs::exists(aside)) << run.Describe();
  EXPECT_TRUE(ReadBytes(aside) == damaged) << "the file kept aside must be the damaged file as it was";
  ExpectStoreWorksAgain();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreFile, ::testing::ValuesIn(FileDamages()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DamagedStore, FolderInPlaceOfTheStoreLetsTheGamePlayAndSayOnce) {
  fs::remove(file);
  fs::create_directories(file / "inside");
  const GameRun run = GameRun::Play(data, Frames);
  ExpectPlayedAndSaidOnce(run);
  EXPECT_TRUE(fs::is_directory(file / "inside")) << "the folder is not the game's to remove";
}

// The release marker is looked at only for being there: stored as a number of another type (a tool
// that wrote 0 as 0.0, say) it is still the marker, and the store is not wiped.
TEST_F(DamagedStore, AVersionTokenOfAnotherNumericTypeKeepsTheStore) {
  for (const char* value : {"0.0", "2.5"}) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = " + std::string(value) + " WHERE key = '" +
                            std::string(PreferenceKeys::VersionToken.key) + "'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1) << "the first run stores the token";
    sqlite3_close(db);

    const GameRun run = GameRun::Play(data, Frames);
    EXPECT_EQ(run.ExitCode(), 0) << run.Describe();
    const auto store = Open();
    const auto progress =
        Platform::ReadJson<Tarvello::GameProgress::ProgressData>(store->GetString(PreferenceKeys::Progress.key));
    ASSERT_TRUE(progress) << value;
    EXPECT_EQ(progress->Level, 7) << value;
    EXPECT_EQ(progress->Score, 1234) << value;
  }
}

// ---------------------------------------------------------------------------------------------------
// A store the game may read but not write

struct ReadOnlyPlace {
  std::string name;
  fs::perms store;
  fs::perms folder;
};

class ReadOnlyStore : public DamagedStore, public ::testing::WithParamInterface<ReadOnlyPlace> {};

TEST_P(ReadOnlyStore, GamePlaysAndSaysOnceThatProgressCannotBeSaved) {
  const std::string before = ReadBytes(file);
  for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry.path(), fs::perms::all);
  fs::permissions(file, GetParam().store);
  fs::permissions(data, GetParam().folder);

  const GameRun run = GameRun::Play(data, Frames, /*asOrdinaryUser=*/true);
  if (run.ExitCode() == PlatformTests::ChildProcess::CannotRun) {
    GTEST_SKIP() << "cannot run the game as an ordinary user here (no setuid, or the build is out of its reach)";
  }
  ExpectPlayedAndSaidOnce(run);
  const auto problems = run.Problems();
  if (!problems.empty()) {
    EXPECT_NE(problems[0].find("annot save"), std::string::npos) << problems[0];
  }
  fs::permissions(data, fs::perms::all);
  EXPECT_EQ(ReadBytes(file), before) << "a store the game cannot write must be left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyStore,
    ::testing::Values(ReadOnlyPlace{"StoreFileReadOnly",
                                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                    fs::perms::all},
                      ReadOnlyPlace{"FolderReadOnly", fs::perms::all,
                                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------
// One stored record damaged inside a sound store

// How a damaged value is stored under the record's key: as text (the game's own way), an int, a blob or a real.
enum class Stored { Text, Int, Blob, Real };

struct RecordDamage {
  std::string name;
  std::optional<std::string> text;  // nothing: the number 7 stored under the record's key
  Stored as = Stored::Text;
};

// A record as the game writes it, with one member renamed: a single damaged byte in a name.
std::string WithMemberRenamed(const std::string& record, const std::string& from, const std::string& to) {
  std::string text = record;
  text.replace(text.find("\"" + from + "\""), from.size() + 2, "\"" + to + "\"");
  return text;
}

const std::string WholeProgress = Platform::WriteJson(Tarvello::GameProgress::ProgressData{.Level = 7});
const std::string WholeSettings = Platform::WriteJson(Tarvello::GameData{.Sound = 0, .Vibration = 1, .FirstLaunch = 0});

std::vector<RecordDamage> RecordDamages() {
  return {
      {"Junk", std::string("\x01\xff{ not json \"", 14)},
      {"Empty", ""},
      {"Huge", "{\"Level\": \"" + std::string(10 * 1024 * 1024, 'x')},
      {"Array", "[1, 2, 3]"},
      {"Number", "42"},
      {"Null", "null"},
      {"Text", "\"Level 7\""},
      {"MembersOfWrongType", R"({"Level": "five", "Sound": "on"})"},
      {"MembersOutOfRange", R"({"Level": 1e30, "Sound": 1e30})"},
      {"MembersAsBooleans", R"({"Level": true, "Sound": true})"},
      {"IntInPlaceOfText", std::nullopt, Stored::Int},
      {"RealInPlaceOfText", std::nullopt, Stored::Real},
      {"BlobInPlaceOfText", "\xff" + WholeProgress.substr(1), Stored::Blob},
      {"EmptyObject", "{}"},
      {"LevelRenamed", WithMemberRenamed(WholeProgress, "Level", "Levex")},
      {"SoundRenamed", WithMemberRenamed(WholeSettings, "Sound", "Sounb")},
      {"MembersMissing", R"({"Level":7,"Score":1234})"},
      {"RealInPlaceOfAnInteger", R"({"Level":7.0,"Sound":1.0})"},
  };
}

// Writes a value straight into the file, as another tool would; the game itself stores only ints and text.
void StoreRaw(const fs::path& file, const std::string& key, const RecordDamage& damage) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &statement, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (damage.as == Stored::Blob) {
    sqlite3_bind_blob(statement, 2, damage.text->data(), static_cast<int>(damage.text->size()), SQLITE_TRANSIENT);
  } else {
    sqlite3_bind_double(statement, 2, 7.5);
  }
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

struct RecordCase {
  PreferenceKey key;
  PreferenceKey backup;
  RecordDamage damage;
};

std::vector<RecordCase> RecordCases() {
  std::vector<RecordCase> cases;
  for (const RecordDamage& damage : RecordDamages()) {
    cases.push_back({PreferenceKeys::Progress, PreferenceKeys::ProgressBackup, damage});
    cases.push_back({PreferenceKeys::GameData, PreferenceKeys::GameDataBackup, damage});
  }
  return cases;
}

class DamagedRecord : public DamagedStore, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(DamagedRecord, GamePlaysSaysOnceAndKeepsTheTextUnderTheBackupKey) {
  const RecordCase& param = GetParam();
  switch (param.damage.as) {
    case Stored::Text:
      Open()->SetString(param.key.key, *param.damage.text);
      break;
    case Stored::Int:
      Open()->SetInt(param.key.key, 7);
      break;
    case Stored::Blob:
    case Stored::Real:
      StoreRaw(file, std::string(param.key.key), param.damage);
      break;
  }
  const GameRun run = GameRun::Play(data, Frames);
  ExpectPlayedAndSaidOnce(run);
  const auto problems = run.Problems();
  if (!problems.empty()) {
    EXPECT_NE(problems[0].find(std::string(param.key.key)), std::string::npos) << problems[0];
  }
  {
    const auto store = Open();
    EXPECT_TRUE(store->HasKey(param.backup.key));
    if (param.damage.text) {
      EXPECT_TRUE(store->GetString(param.backup.key) == *param.damage.text)
          << "the backup must hold the text as it was";
    }
    if (param.damage.as == Stored::Real) {
      EXPECT_EQ(store->GetString(param.backup.key), "7.5");
    }
  }
  ExpectStoreWorksAgain();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord, ::testing::ValuesIn(RecordCases()), [](const auto& info) {
  return std::string(info.param.key.key == PreferenceKeys::Progress.key ? "Progress" : "Settings") +
         info.param.damage.name;
});

}  // namespace
