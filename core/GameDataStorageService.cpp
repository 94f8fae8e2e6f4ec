// Loading, creating and saving the settings record.
#include "core/GameDataStorageService.h"

#include "core/StoredRecord.h"

namespace Tarvello {

GameDataStorageService::GameDataStorageService(Platform::IPreferenceStore& store, Platform::Log& log) : _store(store) {
  if (auto stored =
          StoredRecord::Load<GameData>(store, log, PreferenceKeys::GameData, PreferenceKeys::GameDataBackup)) {
    // A loaded record is kept as it is, and nothing is written back.
    _data = *stored;
    return;
  }
  _data = GameData{.Sound = 1, .Vibration = 1, .FirstLaunch = 1};
  SaveData();
}

// Writes the whole record, not just the changed field; the backup key is passed only to the load
// above.
void GameDataStorageService::SaveData() { StoredRecord::Save(_store, PreferenceKeys::GameData, _data); }

}  // namespace Tarvello
