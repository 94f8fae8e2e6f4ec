// Setting an unreadable record aside.
#include "core/StoredRecord.h"

namespace Tarvello {

// Copies the text to the backup key before deleting the original, so it is never without a copy in
// the store. A later unreadable record replaces the earlier backup.
void StoredRecord::MoveAside(Platform::IPreferenceStore& store, Platform::Log& log, const PreferenceKey& key,
                             const PreferenceKey& backup, const std::string& text) {
  store.SetString(backup.key, text);
  store.DeleteKey(key.key);
  log.Warning("save", "the record under '" + std::string(key.key) + "' could not be read; its text is kept under '" +
                          std::string(backup.key) + "' and the game starts from the default record");
}

}  // namespace Tarvello
