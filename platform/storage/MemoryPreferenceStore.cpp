// In-memory preference map with per-key int or string values.
#include "platform/storage/MemoryPreferenceStore.h"

#include <utility>

namespace Platform {

// Lookups search one ordered map straight from the string_view, while writes first build an owned
// key. A write replaces whatever the key held, type included, so SetInt over a string leaves only
// the int. Reads never insert a missing key.
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) {
    return defaultValue;
  }
  // get_if gives null on a type mismatch where std::get would throw, so GetInt on a key set to "5"
  // returns defaultValue, not 5.
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  // insert_or_assign has no heterogeneous overload before C++26, hence the std::string.
  _entries.insert_or_assign(std::string(key), value);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = _entries.find(key);
  if (found == _entries.end()) {
    return std::string(defaultValue);
  }
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  _entries.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  // Erased by iterator because map::erase accepts a string_view only from C++23; a missing key
  // changes nothing.
  if (const auto found = _entries.find(key); found != _entries.end()) {
    _entries.erase(found);
  }
}

void MemoryPreferenceStore::DeleteAll() { _entries.clear(); }

const MemoryPreferenceStore::Entries& MemoryPreferenceStore::AllEntries() const { return _entries; }

void MemoryPreferenceStore::Replace(Entries entries) { _entries = std::move(entries); }

}  // namespace Platform
