// Opening, recovering and writing the SQLite preference file.
#include "platform/storage/SqlitePreferenceStore.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view LogCategory = "storage";

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Parameter = std::variant<int, std::string_view>;

bool IsOk(int result) { return result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW; }

// Runs one statement (only the first, if sql holds several) to completion; returns the failing
// result code, or SQLITE_OK.
int Run(sqlite3* db, const char* sql, std::initializer_list<Parameter> parameters = {}) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  int index = 1;
  for (const Parameter& parameter : parameters) {
    if (result != SQLITE_OK) {
      break;
    }
    if (const int* number = std::get_if<int>(&parameter)) {
      result = sqlite3_bind_int(statement, index++, *number);
    } else {
      const auto text = std::get<std::string_view>(parameter);
      result = sqlite3_bind_text64(statement, index++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
  while (result == SQLITE_OK || result == SQLITE_ROW) {
    result = sqlite3_step(statement);
  }
  sqlite3_finalize(statement);
  return IsOk(result) ? SQLITE_OK : result;
}

std::string Describe(sqlite3* db, int result) {
  std::string text = sqlite3_errstr(result);
  if (db != nullptr && sqlite3_extended_errcode(db) == result) {
    const std::string detail = sqlite3_errmsg(db);
    if (detail != text) {
      text += " (" + detail + ")";
    }
  }
  return text;
}

enum class Outcome { Ok, Corrupt, Unusable };

struct Opened {
  Connection db{nullptr, &sqlite3_close_v2};
  Outcome outcome = Outcome::Unusable;
  std::string problem;
  std::optional<MemoryPreferenceStore::Entries> entries;  // set once the file's rows were read
};

Outcome Classify(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Corrupt : Outcome::Unusable;
}

Opened Fail(Opened opened, Outcome outcome, std::string problem) {
  opened.db.reset();
  opened.outcome = outcome;
  opened.problem = std::move(problem);
  return opened;
}

Opened Fail(Opened opened, int result) {
  const Outcome outcome = Classify(result);
  std::string problem = Describe(opened.db.get(), result);
  return Fail(std::move(opened), outcome, std::move(problem));
}

// integrity_check walks every page and also checks that the key index matches the rows, so damage
// outside the rows we read is caught here rather than surfacing in the middle of play. (quick_check
// skips the index comparison: a file cut short by one byte passed it with a row missing from the key
// index, and later writes of that key would have added a second row.) The file is small; this is cheap.
int IntegrityCheck(sqlite3* db, std::string& report) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  if (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    report = text != nullptr ? text : "";
  }
  sqlite3_finalize(statement);
  return IsOk(result) ? SQLITE_OK : result;
}

// The value of one row as the store holds it. The file is only ever written with ints and text, but a
// hand edit or another tool may leave other types: a whole real (0.0 where 0 was) is that int, and any
// other real, a blob or an integer past an int is kept as its text, so the reader of the key sees a
// value it can set aside rather than a missing key it would quietly replace. NULL holds nothing.
std::optional<MemoryPreferenceStore::Value> RowValue(sqlite3_stmt* statement, int column) {
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) {
    return std::nullopt;
  }
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    const double number = sqlite3_column_double(statement, column);
    const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
    const bool isWhole = type == SQLITE_INTEGER || static_cast<double>(whole) == number;
    if (isWhole && whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) {
      return static_cast<int>(whole);
    }
  }
  // Blobs are read as bytes; text and numbers through SQLite's text form.
  const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(statement, column)
                                          : static_cast<const void*>(sqlite3_column_text(statement, column));
  const auto size = static_cast<size_t>(sqlite3_column_bytes(statement, column));
  return std::string(static_cast<const char*>(bytes) != nullptr ? static_cast<const char*>(bytes) : "", size);
}

int ReadEntries(sqlite3* db, MemoryPreferenceStore::Entries& entries) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
  while (result == SQLITE_OK || result == SQLITE_ROW) {
    result = sqlite3_step(statement);
    if (result != SQLITE_ROW) {
      break;
    }
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    if (std::optional<MemoryPreferenceStore::Value> value = RowValue(statement, 1)) {
      entries.insert_or_assign(std::move(key), std::move(*value));
    }
  }
  sqlite3_finalize(statement);
  return IsOk(result) ? SQLITE_OK : result;
}

int ReadUserVersion(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int version = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

// Changing a page and rolling the change back makes SQLite take the write lock and create its
// journal, so a read-only file or folder shows up now rather than at the first change in play.
int ProbeWrite(sqlite3* db) {
  const std::string change = "PRAGMA user_version = " + std::to_string(ReadUserVersion(db) ^ 1);
  int result = Run(db, "BEGIN IMMEDIATE");
  if (result == SQLITE_OK) {
    result = Run(db, change.c_str());
    Run(db, "ROLLBACK");
  }
  return result;
}

// One short line for the log, however long and many-lined SQLite's report was.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  constexpr size_t longest = 200;
  if (text.size() > longest) {
    text.resize(longest);
    text += "...";
  }
  return text;
}

// Whether this process may change the file and create its journal beside it.
bool MayWrite(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

Opened TryOpen(const fs::path& file) {
  Opened opened;
  // SQLite takes a file shorter than its smallest page for an empty database and writes over it
  // (a one-byte file opens without complaint). A non-empty file that short was never a whole store.
  constexpr uintmax_t smallestStore = 512;
  std::error_code sizeError;
  if (const uintmax_t size = fs::file_size(file, sizeError); !sizeError && size > 0 && size < smallestStore) {
    return Fail(std::move(opened), Outcome::Corrupt,
                "it is too short to be a store (" + std::to_string(size) + " bytes)");
  }
  sqlite3* db = nullptr;
  const int openResult = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  opened.db.reset(db);  // sqlite3_open_v2 hands back a handle to close even when it fails
  if (openResult != SQLITE_OK) {
    return Fail(std::move(opened), openResult);
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);

  // A rollback journal leaves the file whole if the process dies at any instant: a commit is only
  // real once the journal is deleted, and the next open rolls back a journal left behind.
  // synchronous=FULL makes that hold across power loss too, not just a killed process.
  if (const int result = Run(db, "PRAGMA journal_mode=DELETE"); result != SQLITE_OK) {
    return Fail(std::move(opened), result);
  }
  if (const int result = Run(db, "PRAGMA synchronous=FULL"); result != SQLITE_OK) {
    return Fail(std::move(opened), result);
  }
  std::string report;
  if (const int result = IntegrityCheck(db, report); result != SQLITE_OK) {
    return Fail(std::move(opened), result);
  }
  if (report != "ok") {
    return Fail(std::move(opened), Outcome::Corrupt, "failed its integrity check: " + OneLine(report));
  }

  // Read before the first write, so a file we may read but not write still yields its values.
  sqlite3_stmt* lookup = nullptr;
  bool hasTable = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &lookup,
                         nullptr) == SQLITE_OK) {
    hasTable = sqlite3_step(lookup) == SQLITE_ROW;
  }
  sqlite3_finalize(lookup);
  MemoryPreferenceStore::Entries entries;
  if (hasTable) {
    if (const int result = ReadEntries(db, entries); result != SQLITE_OK) {
      // A prefs table without our columns is some other program's file: treat it as unreadable.
      return Fail(std::move(opened), result == SQLITE_ERROR ? Outcome::Corrupt : Classify(result),
                  Describe(db, result));
    }
  }
  opened.entries = std::move(entries);

  if (const int result = Run(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
      result != SQLITE_OK) {
    return Fail(std::move(opened), Outcome::Unusable, "it cannot be written: " + Describe(db, result));
  }
  if (const int result = ProbeWrite(db); result != SQLITE_OK) {
    // SQLite refusing a file that we are allowed to write means the file itself says "read only" (a
    // damaged format byte in its header does): that file will never take a change, so it is set aside.
    const Outcome outcome = (result & 0xff) == SQLITE_READONLY && MayWrite(file) ? Outcome::Corrupt : Outcome::Unusable;
    return Fail(std::move(opened), outcome, "it cannot be written: " + Describe(db, result));
  }
  opened.outcome = Outcome::Ok;
  return opened;
}

// Renames a damaged file out of the way, keeping it for whoever wants to look at it.
std::optional<fs::path> MoveAside(const fs::path& file) {
  std::error_code error;
  for (int n = 1; n <= 1000; ++n) {
    fs::path backup = file;
    backup += ".corrupt-" + std::to_string(n);
    if (fs::exists(fs::symlink_status(backup, error))) {
      continue;
    }
    fs::rename(file, backup, error);
    return error ? std::nullopt : std::optional(backup);
  }
  return std::nullopt;
}

int WriteAll(sqlite3* db, const MemoryPreferenceStore::Entries& entries) {
  int result = Run(db, "BEGIN IMMEDIATE");
  if (result != SQLITE_OK) {
    return result;
  }
  result = Run(db, "DELETE FROM prefs");
  for (auto entry = entries.begin(); result == SQLITE_OK && entry != entries.end(); ++entry) {
    const auto& [key, value] = *entry;
    const Parameter stored =
        std::holds_alternative<int>(value) ? Parameter(std::get<int>(value)) : Parameter(std::get<std::string>(value));
    result = Run(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2)", {key, stored});
  }
  if (result == SQLITE_OK) {
    result = Run(db, "COMMIT");
  }
  if (result != SQLITE_OK) {
    Run(db, "ROLLBACK");
  }
  return result;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Log& log)
    : _file(std::move(file)), _log(log) {}

SqlitePreferenceStore::~SqlitePreferenceStore() { Disconnect(); }

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file, Log& log) {
  std::error_code error;
  fs::path absolute = fs::absolute(file, error);
  // Relative names are made absolute so a name like ":memory:" can never mean anything special to SQLite.
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(error ? file : absolute, log));
  std::optional<std::string> problem;
  try {
    problem = store->Connect(true);
  } catch (const std::exception& exception) {
    store->Disconnect();
    problem = exception.what();
  }
  if (problem && store->_holdsFileValues) {
    // As when a write fails in play: memory holds everything the file did, so a later change may
    // rewrite the file from it once saving works again (space freed, say).
    store->_state = State::Retrying;
    log.Error(LogCategory, "Cannot save to " + store->_file.string() + ": " + *problem +
                               ". Keeping changes in memory and trying again on the next change.");
  } else if (problem) {
    // The file's values were never read: writing memory over it later would lose them.
    store->_state = State::MemoryOnly;
    log.Error(LogCategory, "Cannot save to " + store->_file.string() + ": " + *problem +
                               ". Changes will only last until the game closes.");
  } else {
    store->_state = State::Saving;
  }
  return store;
}

std::unique_ptr<MemoryPreferenceStore> SqlitePreferenceStore::ReadCopy(const std::filesystem::path& file) {
  auto copy = std::make_unique<MemoryPreferenceStore>();
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    return copy;
  }
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  const Connection connection(db, &sqlite3_close_v2);
  MemoryPreferenceStore::Entries entries;
  if (opened == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    if (ReadEntries(db, entries) == SQLITE_OK) {
      copy->Replace(std::move(entries));
    }
  }
  return copy;
}

std::optional<std::string> SqlitePreferenceStore::Connect(bool startup) {
  std::error_code error;
  if (_file.has_parent_path()) {
    fs::create_directories(_file.parent_path(), error);
    if (error) {
      return "cannot create folder " + _file.parent_path().string() + " (" + error.message() + ")";
    }
  }
  // Only ever hand SQLite a regular file: opening a FIFO, for one, would block forever.
  const fs::file_status status = fs::status(_file, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return std::string(fs::is_directory(status) ? "it is a folder" : "it is not a regular file");
  }

  Opened opened = TryOpen(_file);
  // A file set aside that could still be read hands its values on to the fresh one.
  bool carriedOver = false;
  if (opened.outcome == Outcome::Corrupt) {
    const std::optional<fs::path> backup = MoveAside(_file);
    if (!backup) {
      return "the file is unreadable (" + opened.problem + ") and could not be moved aside";
    }
    std::optional<MemoryPreferenceStore::Entries> readable = std::move(opened.entries);
    _log.Warning(LogCategory, _file.string() + " was unusable (" + opened.problem + "); moved it to " +
                                  backup->string() +
                                  (readable ? " and saved its values in a fresh file" : " and started afresh"));
    opened = TryOpen(_file);
    if (readable && opened.entries) {
      opened.entries = std::move(readable);
      carriedOver = true;
    }
  }
  if (startup && opened.entries) {
    _values.Replace(std::move(*opened.entries));
    _holdsFileValues = true;
  }
  if (opened.outcome != Outcome::Ok) {
    return opened.problem;
  }
  if (!startup || carriedOver) {
    if (const int result = WriteAll(opened.db.get(), _values.AllEntries()); result != SQLITE_OK) {
      return Describe(opened.db.get(), result);
    }
  }
  _db = opened.db.release();
  return std::nullopt;
}

void SqlitePreferenceStore::Disconnect() {
  sqlite3_close_v2(_db);
  _db = nullptr;
}

template <class Write>
void SqlitePreferenceStore::Save(const Write& write) {
  switch (_state) {
    case State::MemoryOnly:
      return;
    case State::Retrying:
      // Rewrite everything, so changes made while saving failed reach the file too.
      if (!Connect(false)) {
        _state = State::Saving;
        _log.Info(LogCategory, "Saving to " + _file.string() + " works again.");
      }
      return;
    case State::Saving:
      break;
  }
  const int result = write(_db);
  if (result == SQLITE_OK) {
    return;
  }
  const std::string problem = Describe(_db, result);
  Disconnect();
  // Reconnecting at once recreates a file that was deleted under us, from the memory copy.
  if (!Connect(false)) {
    _log.Warning(LogCategory,
                 "Saving to " + _file.string() + " failed (" + problem + "); reopened it and rewrote it from memory.");
    return;
  }
  _state = State::Retrying;
  _log.Error(LogCategory, "Cannot save to " + _file.string() + ": " + problem +
                              ". Keeping changes in memory and trying again on the next change.");
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return _values.HasKey(key); }

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return _values.GetInt(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return _values.GetString(key, defaultValue);
}

// Each write is one autocommit statement: its own transaction, on disk before the call returns.
void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  _values.SetInt(key, value);
  Save([&](sqlite3* db) { return Run(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", {key, value}); });
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  _values.SetString(key, value);
  Save([&](sqlite3* db) { return Run(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", {key, value}); });
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  _values.DeleteKey(key);
  Save([&](sqlite3* db) { return Run(db, "DELETE FROM prefs WHERE key = ?1", {key}); });
}

void SqlitePreferenceStore::DeleteAll() {
  _values.DeleteAll();
  Save([](sqlite3* db) { return Run(db, "DELETE FROM prefs"); });
}

bool SqlitePreferenceStore::IsSaving() const { return _state == State::Saving; }

const std::filesystem::path& SqlitePreferenceStore::File() const { return _file; }

}  // namespace Platform
