// The SQLite preference file: survives restarts and kills, stays readable, and copes with bad files and paths.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/ChildProcess.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Platform::SqlitePreferenceStore;
using PlatformTests::ChildProcess;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL straight against a file, the way a developer poking at a save would.
void Sql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<std::vector<std::string>> Query(const fs::path& file, const char* sql) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text != nullptr ? text : "NULL");
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// A string whose every byte depends on n, long enough to span many database pages: a kill then
// has many page writes to land between, and a half-written value could not pass for a whole one.
std::string Pattern(int n) {
  std::string text(static_cast<size_t>(100 + (n * 99991) % 300000), ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char>('a' + (n + static_cast<int>(i)) % 26);
  }
  return text;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  PlatformTests::TempFolder _folder;
  fs::path _file = _folder / "data" / "prefs.sqlite";  // "data" does not exist yet
  Platform::Log _log{false};
  PlatformTests::LogCapture _capture{_log};

  std::unique_ptr<SqlitePreferenceStore> Open() { return SqlitePreferenceStore::Open(_file, _log); }

  // A real store file big enough to span several pages.
  std::string MultiPageFile() {
    auto store = Open();
    for (int i = 0; i < 200; ++i) {
      store->SetString("key" + std::to_string(i), Pattern(i).substr(0, 100));
    }
    store.reset();
    return ReadBytes(_file);
  }
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
  {
    auto store = Open();
    EXPECT_TRUE(store->IsSaving());
    store->SetInt("coins", 250);
    store->SetString("name", "Ana");
    store->SetInt("zone", 2);
    store->SetString("zone", "harbour");  // a later type replaces the earlier one on disk too
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
    store->SetString("bytes", std::string_view("Zoë\0end", 8));
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("name"), "Ana");
  EXPECT_EQ(store->GetString("zone"), "harbour");
  EXPECT_EQ(store->GetInt("zone", -1), -1);
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetString("bytes"), std::string("Zoë\0end", 8));
  EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump();
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllIsSaved) {
  {
    auto store = Open();
    store->SetInt("coins", 250);
    store->SetString("name", "Ana");
    store->DeleteAll();
    store->SetInt("fresh", 1);
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_FALSE(store->HasKey("name"));
  EXPECT_EQ(store->GetInt("fresh"), 1);
}

TEST_F(SqlitePreferenceStoreTest, FileIsOnePlainTableWithNativeColumnTypes) {
  {
    auto store = Open();
    store->SetInt("coins", 250);
    store->SetString("name", "Ana");
  }
  EXPECT_EQ(Query(_file, "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
            (std::vector<std::vector<std::string>>{{"coins", "integer", "250"}, {"name", "text", "Ana"}}));
  // PRAGMA table_info: name, declared type, primary-key flag.
  EXPECT_EQ(Query(_file, "SELECT name, type, pk FROM pragma_table_info('prefs')"),
            (std::vector<std::vector<std::string>>{{"key", "TEXT", "1"}, {"value", "", "0"}}));
  // No journal or WAL left beside it: the file alone is the whole save.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(_file.parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"});
}

// Someone may edit the file by hand. No row with a value is dropped, since a reader would take a
// dropped key for a missing one and overwrite it: a whole real reads as its int, other values as text.
TEST_F(SqlitePreferenceStoreTest, HandEditedRowsOfOtherTypesAreKeptAsAnIntOrText) {
  Open().reset();
  Sql(_file,
      "INSERT INTO prefs VALUES ('int', 7), ('text', 'seven'), ('whole real', 0.0), ('real', 7.5), "
      "('null', NULL), ('blob', x'7b7d00ff'), ('big', 4294967296), ('numeric text', '8')");
  auto store = Open();
  EXPECT_EQ(store->GetInt("int"), 7);
  EXPECT_EQ(store->GetString("text"), "seven");
  EXPECT_EQ(store->GetInt("whole real", -1), 0);
  EXPECT_EQ(store->GetString("real"), "7.5");
  EXPECT_EQ(store->GetString("blob"), std::string("{}\0\xff", 4));
  EXPECT_EQ(store->GetString("big"), "4294967296");
  EXPECT_EQ(store->GetString("numeric text"), "8");
  EXPECT_EQ(store->GetInt("numeric text", -1), -1);
  EXPECT_FALSE(store->HasKey("null"));
  EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump();
}

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveTheProcessBeingKilledRightAfterWriting) {
  const int code = ChildProcess::Run([&] {
    Platform::Log log(false);
    auto store = SqlitePreferenceStore::Open(_file, log);
    store->SetInt("coins", 99);
    store->SetString("name", "Ana");
    raise(SIGKILL);
    return 0;
  });
  ASSERT_EQ(code, -SIGKILL);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 99);
  EXPECT_EQ(store->GetString("name"), "Ana");
  EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump();
}

// A writer is killed at random moments. Each value it reported as written must be on disk, and
// the one it was writing when killed is either wholly there or not at all.
TEST_F(SqlitePreferenceStoreTest, KilledWriterLeavesTheLastOrTheInFlightValue) {
  std::mt19937 engine(1234);
  int next = 0;
  for (int round = 0; round < 60; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int first = next;
    const pid_t pid = ChildProcess::Start([&] {
      close(pipeEnds[0]);
      Platform::Log log(false);
      auto store = SqlitePreferenceStore::Open(_file, log);
      for (int n = first;; ++n) {
        store->SetInt("counter", n);
        store->SetString("label", Pattern(n));
        if (write(pipeEnds[1], &n, sizeof n) != sizeof n) {
          return 1;
        }
      }
    });
    close(pipeEnds[1]);
    int reported = first - 1;
    const int wanted = std::uniform_int_distribution<int>(1, 4)(engine);
    for (int seen = 0; seen < wanted && read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) {
      ++seen;
    }
    usleep(std::uniform_int_distribution<unsigned>(0, 3000)(engine));
    kill(pid, SIGKILL);
    ASSERT_EQ(ChildProcess::Wait(pid), -SIGKILL);
    for (int n = 0; read(pipeEnds[0], &n, sizeof n) == sizeof n;) {
      reported = n;
    }
    close(pipeEnds[0]);

    auto store = Open();
    const int counter = store->GetInt("counter", -1);
    const std::string label = store->GetString("label");
    EXPECT_TRUE(counter == reported || counter == reported + 1) << "round " << round << ": " << counter;
    EXPECT_TRUE(label == Pattern(reported) || label == Pattern(reported + 1))
        << "round " << round << ": label of length " << label.size();
    next = reported + 2;
  }
  EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump();
}

struct DamagedFile {
  const char* name;
  std::function<std::string(const std::string& goodFile)> bytes;
};

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsMovedAsideAndAFreshOneStarted) {
  const std::string good = MultiPageFile();
  ASSERT_GT(good.size(), 4u * 4096);
  const auto indexPage = std::stoul(
      Query(_file, "SELECT rootpage FROM sqlite_schema WHERE name LIKE 'sqlite_autoindex_prefs%'").at(0).at(0));
  const auto overwritePage = [](std::string db, size_t page) {
    for (size_t i = (page - 1) * 4096; i < page * 4096; ++i) {
      db[i] = static_cast<char>(i * 37);
    }
    return db;
  };
  const DamagedFile cases[] = {
      {"text junk", [](const std::string&) { return std::string("this is not a database\n"); }},
      {"zero-filled", [](const std::string&) { return std::string(16384, '\0'); }},
      {"truncated inside the header", [](const std::string& db) { return db.substr(0, 60); }},
      {"truncated to half", [](const std::string& db) { return db.substr(0, db.size() / 2); }},
      {"table page overwritten", [&](const std::string& db) { return overwritePage(db, 2); }},
      // Reading the rows never touches the key index, yet every later write would fail on it.
      {"index page overwritten", [&](const std::string& db) { return overwritePage(db, indexPage); }},
      {"another program's prefs table",
       [this](const std::string&) {
         const fs::path other = _folder / "other.sqlite";
         Sql(other, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'01')");
         return ReadBytes(other);
       }},
  };
  for (const DamagedFile& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(_file.parent_path());
    const std::string damaged = c.bytes(good);
    WriteBytes(_file, damaged);
    const size_t linesBefore = _capture.Lines().size();
    {
      auto store = Open();
      EXPECT_TRUE(store->IsSaving());
      EXPECT_FALSE(store->HasKey("key1"));
      store->SetInt("coins", 5);
    }
    ASSERT_EQ(_capture.Lines().size(), linesBefore + 1) << _capture.Dump();
    EXPECT_EQ(_capture.Lines().back().level, Platform::LogLevel::Warning);
    EXPECT_EQ(ReadBytes(fs::path(_file) += ".corrupt-1"), damaged);

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 5);
    EXPECT_EQ(_capture.Lines().size(), linesBefore + 1) << _capture.Dump();
  }
}

TEST_F(SqlitePreferenceStoreTest, EarlierBackupsAreNotOverwritten) {
  WriteBytes(_file, "first junk");
  Open().reset();
  WriteBytes(_file, "second junk");
  Open().reset();
  EXPECT_EQ(ReadBytes(fs::path(_file) += ".corrupt-1"), "first junk");
  EXPECT_EQ(ReadBytes(fs::path(_file) += ".corrupt-2"), "second junk");
}

// The values must still work for this run, with one line saying they will not be kept, however many writes follow.
void ExpectWorksInMemoryWithOneComplaint(SqlitePreferenceStore& store, const PlatformTests::LogCapture& capture) {
  EXPECT_FALSE(store.IsSaving());
  for (int i = 0; i < 3; ++i) {
    store.SetInt("coins", i);
    store.SetString("name", "Ana");
    store.DeleteKey("name");
  }
  store.DeleteAll();
  store.SetInt("coins", 7);
  EXPECT_EQ(store.GetInt("coins"), 7);
  EXPECT_EQ(capture.Problems(), 1) << capture.Dump();
  EXPECT_EQ(capture.Lines().size(), 1u) << capture.Dump();
}

TEST_F(SqlitePreferenceStoreTest, FolderInPlaceOfTheFileKeepsValuesInMemory) {
  WriteBytes(_file / "keep.txt", "not ours");
  auto store = Open();
  ExpectWorksInMemoryWithOneComplaint(*store, _capture);
  EXPECT_EQ(ReadBytes(_file / "keep.txt"), "not ours");
}

TEST_F(SqlitePreferenceStoreTest, FolderThatCannotBeCreatedKeepsValuesInMemory) {
  WriteBytes(_folder / "data", "a file where the folder should be");
  auto store = Open();
  ExpectWorksInMemoryWithOneComplaint(*store, _capture);
}

// Root ignores permission bits, so these run in a child that has dropped to an ordinary user.
struct ReadOnlyPlace {
  const char* name;
  bool hasSavedValues;
  int folderMode;
  int fileMode;
};

TEST_F(SqlitePreferenceStoreTest, ReadOnlyPlacesKeepValuesInMemory) {
  using fs::perms;
  const ReadOnlyPlace cases[] = {
      {"read-only empty folder", false, 0555, 0},
      // The file itself is writable, but SQLite cannot create its journal beside it.
      {"writable file in a read-only folder", true, 0555, 0666},
      {"read-only file in a writable folder", true, 0777, 0444},
  };
  for (const ReadOnlyPlace& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(_file.parent_path());
    fs::create_directories(_file.parent_path());
    if (c.hasSavedValues) {
      auto store = Open();
      store->SetInt("coins", 42);
      store.reset();
      fs::permissions(_file, static_cast<perms>(c.fileMode));
    }
    fs::permissions(_file.parent_path(), static_cast<perms>(c.folderMode));
    const std::string before = c.hasSavedValues ? ReadBytes(_file) : "";

    const int code = ChildProcess::Run([&] {
      if (!ChildProcess::DropRoot()) {
        return ChildProcess::CannotRun;
      }
      Platform::Log log(false);
      PlatformTests::LogCapture capture(log);
      auto store = SqlitePreferenceStore::Open(_file, log);
      // Known at once, not only after the first change fails.
      const bool knownAtOpen = !store->IsSaving() && capture.Problems() == 1;
      const bool readSaved = !c.hasSavedValues || store->GetInt("coins") == 42;
      store->SetInt("coins", 7);
      store->SetString("name", "Ana");
      const bool ok = knownAtOpen && readSaved && !store->IsSaving() && store->GetInt("coins") == 7 &&
                      capture.Problems() == 1 && capture.Lines().size() == 1;
      if (!ok) {
        std::fprintf(stderr, "known at open: %d, read saved: %d, saving: %d, log:\n%s", knownAtOpen, readSaved,
                     store->IsSaving(), capture.Dump().c_str());
      }
      return ok ? 0 : 1;
    });
    fs::permissions(_file.parent_path(), perms::all);
    if (code == ChildProcess::CannotRun) {
      GTEST_SKIP() << "cannot drop root privileges here, and root ignores read-only permissions";
    }
    EXPECT_EQ(code, 0);
    if (c.hasSavedValues) {
      EXPECT_EQ(ReadBytes(_file), before);
    }
  }
}

// Deleting the save (folder and all) while the game runs: the next change recreates it from memory.
TEST_F(SqlitePreferenceStoreTest, VanishedFileIsRewrittenFromMemory) {
  auto store = Open();
  store->SetInt("coins", 250);
  fs::remove_all(_file.parent_path());
  store->SetString("name", "Ana");
  EXPECT_TRUE(store->IsSaving());
  EXPECT_EQ(_capture.Problems(), 1) << _capture.Dump();
  store.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("coins"), 250);
  EXPECT_EQ(reopened->GetString("name"), "Ana");
}

// While saving fails, changes pile up in memory with one complaint; once the file can be
// written again, everything made meanwhile (deletions too) reaches it.
TEST_F(SqlitePreferenceStoreTest, ChangesMadeWhileTheFolderWasBlockedAreSavedOnceItIsBack) {
  auto store = Open();
  store->SetInt("coins", 1);
  store->SetString("doomed", "x");
  const fs::path folder = _file.parent_path();
  fs::remove_all(folder);
  WriteBytes(_folder / "blocker", "");
  fs::rename(_folder / "blocker", folder);  // a plain file where the folder was: nothing can be created

  store->SetInt("coins", 2);
  store->DeleteKey("doomed");
  store->SetString("name", "Ana");
  EXPECT_FALSE(store->IsSaving());
  EXPECT_EQ(store->GetInt("coins"), 2);
  EXPECT_EQ(_capture.Problems(), 1) << _capture.Dump();

  fs::remove(folder);
  store->SetInt("zone", 3);
  EXPECT_TRUE(store->IsSaving());
  EXPECT_EQ(_capture.Problems(), 1) << _capture.Dump();
  store.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("coins"), 2);
  EXPECT_EQ(reopened->GetString("name"), "Ana");
  EXPECT_EQ(reopened->GetInt("zone"), 3);
  EXPECT_FALSE(reopened->HasKey("doomed"));
}

// A full disk, simulated in a child process by a file-size limit that SQLite's writes run into.
class FullDisk {
 public:
  // Limits files to their current size; false if this process may not set limits.
  static bool Fill(const fs::path& file) {
    signal(SIGXFSZ, SIG_IGN);  // get EFBIG from write() instead of being killed
    const rlimit limit{static_cast<rlim_t>(fs::file_size(file)), RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // No file may grow at all: not even a journal can be started.
  static bool FillCompletely() {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{0, RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  static bool Free() {
    const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
};

std::string Big(int n) { return Pattern(n) + Pattern(n + 1); }

// One complaint, values kept in memory, and the file left holding exactly what was saved before.
TEST_F(SqlitePreferenceStoreTest, FullDiskKeepsValuesInMemoryAndTheFileIntact) {
  const int code = ChildProcess::Run([&] {
    Platform::Log log(false);
    PlatformTests::LogCapture capture(log);
    auto store = SqlitePreferenceStore::Open(_file, log);
    store->SetInt("coins", 250);
    if (!FullDisk::Fill(_file)) {
      return ChildProcess::CannotRun;
    }
    for (int i = 0; i < 5; ++i) {
      store->SetString("big" + std::to_string(i), Big(i));
    }
    const bool ok = !store->IsSaving() && store->GetString("big4") == Big(4) && capture.Problems() == 1;
    if (!ok) {
      std::fprintf(stderr, "saving: %d, log:\n%s", store->IsSaving(), capture.Dump().c_str());
    }
    return ok ? 0 : 1;
  });
  if (code == ChildProcess::CannotRun) {
    GTEST_SKIP() << "cannot limit file sizes here";
  }
  ASSERT_EQ(code, 0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_FALSE(store->HasKey("big0"));
  EXPECT_EQ(_capture.Problems(), 0) << _capture.Dump();
}

// Once space is freed, the next change brings the existing file in line with memory: values set
// and keys deleted while the disk was full included.
TEST_F(SqlitePreferenceStoreTest, ChangesMadeWhileTheDiskWasFullAreSavedOnceThereIsSpace) {
  const int code = ChildProcess::Run([&] {
    Platform::Log log(false);
    auto store = SqlitePreferenceStore::Open(_file, log);
    store->SetInt("coins", 250);
    store->SetString("doomed", "x");
    if (!FullDisk::Fill(_file)) {
      return ChildProcess::CannotRun;
    }
    store->SetString("big", Big(1));
    store->DeleteKey("doomed");
    const bool failed = !store->IsSaving();
    if (!FullDisk::Free()) {
      return ChildProcess::CannotRun;
    }
    store->SetInt("zone", 3);
    return failed && store->IsSaving() ? 0 : 1;
  });
  if (code == ChildProcess::CannotRun) {
    GTEST_SKIP() << "cannot limit file sizes here";
  }
  ASSERT_EQ(code, 0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("big"), Big(1));
  EXPECT_EQ(store->GetInt("zone"), 3);
  EXPECT_FALSE(store->HasKey("doomed"));
}

// A disk already full when the game starts: the file's values are read, and once there is space the
// next change saves everything, as after a write that fails in play.
TEST_F(SqlitePreferenceStoreTest, ADiskFullAtStartSavesOnceThereIsSpace) {
  Open()->SetInt("coins", 250);
  const int code = ChildProcess::Run([&] {
    Platform::Log log(false);
    PlatformTests::LogCapture capture(log);
    if (!FullDisk::FillCompletely()) {
      return ChildProcess::CannotRun;
    }
    auto store = SqlitePreferenceStore::Open(_file, log);
    const bool readWhileFull = !store->IsSaving() && store->GetInt("coins") == 250;
    store->SetInt("zone", 12);
    const bool stillFull = !store->IsSaving();
    if (!FullDisk::Free()) {
      return ChildProcess::CannotRun;
    }
    store->SetInt("level", 42);
    const bool ok = readWhileFull && stillFull && store->IsSaving() && capture.Problems() == 1;
    if (!ok) {
      std::fprintf(stderr, "read while full: %d, still full: %d, saving: %d, log:\n%s", readWhileFull, stillFull,
                   store->IsSaving(), capture.Dump().c_str());
    }
    return ok ? 0 : 1;
  });
  if (code == ChildProcess::CannotRun) {
    GTEST_SKIP() << "cannot limit file sizes here";
  }
  ASSERT_EQ(code, 0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetInt("zone"), 12);
  EXPECT_EQ(store->GetInt("level"), 42);
}

// Byte 18 of the header is the file's write format: any value SQLite does not know makes it read the
// file but refuse every write. Such a file is set aside like a damaged one, and its values live on.
TEST_F(SqlitePreferenceStoreTest, AFileSqliteWillNotWriteIsSetAsideAndItsValuesKept) {
  {
    auto store = Open();
    store->SetInt("coins", 250);
    store->SetString("name", "Ana");
  }
  std::string bytes = ReadBytes(_file);
  bytes[18] = 7;
  WriteBytes(_file, bytes);

  auto store = Open();
  EXPECT_TRUE(store->IsSaving());
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(_capture.Problems(), 1) << _capture.Dump();
  fs::path aside = _file;
  aside += ".corrupt-1";
  EXPECT_EQ(ReadBytes(aside), bytes) << "the file set aside is the one as it was";
  store->SetInt("zone", 3);
  store.reset();

  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("coins"), 250);
  EXPECT_EQ(reopened->GetString("name"), "Ana");
  EXPECT_EQ(reopened->GetInt("zone"), 3);
  EXPECT_EQ(_capture.Problems(), 1) << _capture.Dump();
}

}  // namespace
