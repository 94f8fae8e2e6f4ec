// Setting an unreadable record aside.
#include "core/StoredRecord.h"

#include <set>

#include <nlohmann/json.hpp>

namespace Tarvello {

namespace {

// Compares two JSON texts by their sets of top-level member names, whatever the order or values,
// and moves a record's unreadable text to its backup key.
std::set<std::string> MemberNames(std::string_view text) {
  std::set<std::string> names;
  // The false turns parse exceptions off: bad text gives a discarded value, which is no object, so
  // the set stays empty.
  const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_object())
    for (const auto& [name, value] : json.items()) names.insert(name);
  return names;
}

}  // namespace

bool StoredRecord::HasTheMembersOf(std::string_view text, std::string_view written) {
  return MemberNames(text) == MemberNames(written);
}

void StoredRecord::MoveAside(Platform::IPreferenceStore& store, Platform::Log& log, const PreferenceKey& key,
                             const PreferenceKey& backup, const std::string& text) {
  // Copied before the key is deleted; text set aside earlier is overwritten.
  store.SetString(backup.key, text);
  store.DeleteKey(key.key);
  log.Warning("save", "the record under '" + std::string(key.key) + "' could not be read; its text is kept under '" +
                          std::string(backup.key) + "' and the game starts from the default record");
}

}  // namespace Tarvello
