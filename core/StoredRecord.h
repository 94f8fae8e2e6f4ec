// Reads and writes one JSON record under one preference key; a record that cannot be read is set aside, not fatal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/PreferenceKey.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

class StoredRecord {
 public:
  // Nothing when the key is missing, or when its text does not read as the record: then the text is
  // moved to `backup` (so a hand-edited or damaged save can still be looked at), the key is removed and
  // one warning is logged, and the caller starts from its default record as on a first run.
  template <class T>
  static std::optional<T> Load(Platform::IPreferenceStore& store, Platform::Log& log, const PreferenceKey& key,
                               const PreferenceKey& backup) {
    if (!store.HasKey(key.key)) return std::nullopt;
    const std::string text = store.GetString(key.key);
    if (std::optional<T> record = Read<T>(text)) return record;
    MoveAside(store, log, key, backup, text);
    return std::nullopt;
  }

  // The record, when the text holds exactly the members this game writes, each of its type and range.
  // A member missing or unknown (a damaged name such as "Levex", or {}) would otherwise quietly reset
  // that field to its default, and the next save would overwrite the original.
  template <class T>
  static std::optional<T> Read(std::string_view text) {
    std::optional<T> record = Platform::ReadJson<T>(text);
    if (record && !HasTheMembersOf(text, Platform::WriteJson(T{}))) return std::nullopt;
    return record;
  }

  template <class T>
  static void Save(Platform::IPreferenceStore& store, const PreferenceKey& key, const T& record) {
    store.SetString(key.key, Platform::WriteJson(record));
  }

 private:
  static void MoveAside(Platform::IPreferenceStore& store, Platform::Log& log, const PreferenceKey& key,
                        const PreferenceKey& backup, const std::string& text);
  // Whether the object in `text` has the same member names as the object in `written`.
  static bool HasTheMembersOf(std::string_view text, std::string_view written);
};

}  // namespace Tarvello
