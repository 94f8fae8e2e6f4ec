// Preference store that lives only in memory: for tests, and the cache behind the SQLite store.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/IPreferenceStore.h"

namespace Platform {

// Keeps its entries in one map, shared by the key-by-key calls and by AllEntries and Replace,
// which handle it whole.
class MemoryPreferenceStore final : public IPreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool IsSaving() const override { return false; }

  // Refers to the live map, so later writes show through it.
  const Entries& AllEntries() const;
  // Drops every earlier entry instead of merging; a caller can move its map in.
  void Replace(Entries entries);

 private:
  // The transparent std::less<> lets find compare a string_view with the stored keys.
  Entries _entries;
};

}  // namespace Platform
