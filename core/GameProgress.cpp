// Loading and saving the progress record.
#include "core/GameProgress.h"

#include "core/StoredRecord.h"

namespace Tarvello {

GameProgress::GameProgress(Platform::IPreferenceStore& store, Platform::Log& log)
    : Data(StoredRecord::Load<ProgressData>(store, log, PreferenceKeys::Progress, PreferenceKeys::ProgressBackup)
               .value_or(ProgressData{})),
      _store(store),
      _log(log) {}

void GameProgress::Save() {
  _log.Info("progress", "Progress saved");
  StoredRecord::Save(_store, PreferenceKeys::Progress, Data);
}

void GameProgress::Dispose() { Save(); }

}  // namespace Tarvello
