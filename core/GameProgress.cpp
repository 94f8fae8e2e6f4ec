// Loading and saving the progress record.
#include "core/GameProgress.h"

#include <cstdio>
#include <string>

#include "core/StoredRecord.h"

namespace Tarvello {

namespace {

// Short enough for one log line even for 1e38.
std::string Shown(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

GameProgress::GameProgress(Platform::IPreferenceStore& store, Platform::Log& log)
    : Data(StoredRecord::Load<ProgressData>(store, log, PreferenceKeys::Progress, PreferenceKeys::ProgressBackup)
               .value_or(ProgressData{})),
      _store(store),
      _log(log) {}

// The line is written after the write: a store whose file has just failed keeps the record only in memory.
void GameProgress::Save() {
  StoredRecord::Save(_store, PreferenceKeys::Progress, Data);
  _log.Info("progress",
            _store.IsSaving() ? "Progress saved" : "Progress kept in memory only: nothing is written to disk");
}

void GameProgress::Dispose() { Save(); }

void GameProgress::KeepWithin(const Ranges& ranges) {
  KeepIndexWithin("Env", Data.Env, ranges.levelSlots);
  KeepIndexWithin("PrevRank", Data.PrevRank, ranges.ranks);
  KeepIndexWithin("Rank", Data.Rank, ranges.ranks);
  KeepLevelWithin();
  KeepBarWithin("PrevRankProgress", Data.PrevRankProgress);
  KeepBarWithin("RankProgress", Data.RankProgress);
}

void GameProgress::KeepIndexWithin(std::string_view name, int& index, int size) {
  if (index >= 0 && index < size) return;
  _log.Warning("save", "the progress record's " + std::string(name) + " " + std::to_string(index) + " is outside 0-" +
                           std::to_string(size - 1) + "; using 0");
  index = 0;
}

void GameProgress::KeepLevelWithin() {
  const int kept = std::clamp(Data.Level, 0, ProgressData::MaxLevel);
  if (kept == Data.Level) return;
  _log.Warning("save", "the progress record's Level " + std::to_string(Data.Level) + " is outside 0-" +
                           std::to_string(ProgressData::MaxLevel) + "; using " + std::to_string(kept));
  Data.Level = kept;
}

// The bar runs from 0 to 1 (1 only right after a claim); anything else is no bar the game could have saved.
void GameProgress::KeepBarWithin(std::string_view name, float& value) {
  if (value >= 0.0f && value <= 1.0f) return;
  _log.Warning("save", "the progress record's " + std::string(name) + " " + Shown(value) + " is outside 0-1; using 0");
  value = 0.0f;
}

}  // namespace Tarvello
