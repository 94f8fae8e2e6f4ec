// Loading and saving the progress record.
#include "core/GameProgress.h"

#include "core/StoredRecord.h"

namespace Tarvello {

GameProgress::GameProgress(Platform::IPreferenceStore& store, Platform::Log& log)
    : Data(StoredRecord::Load<ProgressData>(store, log, PreferenceKeys::Progress, PreferenceKeys::ProgressBackup)
               .value_or(ProgressData{})),
      _store(store),
      _log(log) {}

// The line is written after the write: a store whose file has just failed keeps the record only in memory.
void GameProgress::Save() {
  StoredRecord::Save(_store, PreferenceKeys::Progress, Data);
  _log.Info("progress", _store.IsSaving() ? "Progress saved" : "Progress kept in memory only: nothing is written to disk");
}

void GameProgress::Dispose() { Save(); }

}  // namespace Tarvello
