// Preference store kept in one SQLite file, each change committed durably before the call returns.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/IPreferenceStore.h"
#include "platform/storage/MemoryPreferenceStore.h"

struct sqlite3;

namespace Platform {

class Log;

// The file holds one table, prefs(key TEXT PRIMARY KEY, value), with ints as INTEGER and strings
// as TEXT. All reads come from a memory copy; the file is only written. Not thread-safe.
class SqlitePreferenceStore final : public IPreferenceStore {
 public:
  // Never fails and never throws. A corrupt file is moved aside (to "<file>.corrupt-<n>") and a
  // fresh one started; so is a file SQLite reads but will not write although we may, and its values
  // go into the fresh one. A file that cannot be written keeps the store in memory: when its values
  // were read, each later change tries the file again, as after a failed write in play; otherwise
  // (they could not be read) for the whole run. Either way the log gets one line.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, Log& log);

  // The file's values in a store that never writes: for a run that must not touch the file (another
  // process is saving to it). Empty when the file cannot be read.
  static std::unique_ptr<MemoryPreferenceStore> ReadCopy(const std::filesystem::path& file);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // False while changes only reach memory: the file could not be opened, or the last write failed.
  bool IsSaving() const override;

  const std::filesystem::path& File() const;

 private:
  enum class State { Saving, Retrying, MemoryOnly };

  SqlitePreferenceStore(std::filesystem::path file, Log& log);

  // On success the connection is live. At startup the file's values are loaded into memory;
  // on a retry the memory copy is written over the file instead. Returns the problem otherwise.
  std::optional<std::string> Connect(bool startup);
  void Disconnect();
  // Runs one write against the file, handling a failure; the memory copy is already updated.
  template <class Write>
  void Save(const Write& write);

  std::filesystem::path _file;
  Log& _log;
  sqlite3* _db = nullptr;
  State _state = State::MemoryOnly;
  bool _holdsFileValues = false;  // the file's values (or its absence) were read into memory at start
  MemoryPreferenceStore _values;
};

}  // namespace Platform
