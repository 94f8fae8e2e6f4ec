// Fuzzes the saved-record readers: any stored text as the progress and settings records, read as the game starts.
//
// Whatever the text, the game must either take it as the record or set it aside under the backup key with
// one warning and start from the default; a record it takes is then brought within the shipped content's
// tables and ranges; and whatever record it ends up with must write out and read back to the same text,
// so the next start reads what this one saved. Anything else aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "core/PreferenceKeys.h"
#include "core/StoredRecord.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

using Tarvello::PreferenceKey;
using Tarvello::PreferenceKeys;

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

// The record the game holds after start-up must survive its own save and the next start's read.
template <class T>
void ExpectStableRoundTrip(const T& record) {
  const std::string saved = Platform::WriteJson(record);
  const std::optional<T> reread = Platform::ReadJson<T>(saved);
  if (!reread) Finding("a record the game wrote does not read back");
  if (Platform::WriteJson(*reread) != saved) Finding("a record reads back different from what was written");
}

// After start-up the stored text is either taken whole (and left in place) or set aside, never both.
template <class T>
void ExpectTakenOrSetAside(const Platform::MemoryPreferenceStore& store, std::string_view text, const T& held,
                           const PreferenceKey& backup, int warnings) {
  if (const std::optional<T> parsed = Tarvello::StoredRecord::Read<T>(text)) {
    if (Platform::WriteJson(held) != Platform::WriteJson(*parsed)) Finding("a readable record was not taken as stored");
    if (store.HasKey(backup.key) || warnings != 0) Finding("a readable record was set aside");
    return;
  }
  if (store.GetString(backup.key) != text) Finding("unreadable text was not kept under the backup key");
  if (warnings != 1) Finding("unreadable text did not give exactly one warning");
}

// The shipped content: a 26-slot level sequence and a ladder of 9 ranks.
constexpr Tarvello::GameProgress::Ranges ShippedRanges{.levelSlots = 26, .ranks = 9};

void ExpectWithinRanges(const Tarvello::GameProgress::ProgressData& data) {
  const auto within = [](int index, int size) { return index >= 0 && index < size; };
  if (!within(data.Env, ShippedRanges.levelSlots)) Finding("the level slot is outside the level sequence");
  if (!within(data.Rank, ShippedRanges.ranks) || !within(data.PrevRank, ShippedRanges.ranks)) {
    Finding("a rank is outside the ladder");
  }
  if (data.Level < 0 || data.Level > Tarvello::GameProgress::ProgressData::MaxLevel)
    Finding("the level is outside its range");
  for (const float bar : {data.RankProgress, data.PrevRankProgress}) {
    if (!(bar >= 0.0f && bar <= 1.0f)) Finding("the rank bar is outside 0-1");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Platform::Log log(false);
  int warnings = 0;
  log.AddSink([&warnings](const Platform::LogLine& line) { warnings += line.level >= Platform::LogLevel::Warning; });

  Platform::MemoryPreferenceStore store;
  store.SetString(PreferenceKeys::Progress.key, text);
  Tarvello::GameProgress progress(store, log);
  ExpectTakenOrSetAside(store, text, progress.Data, PreferenceKeys::ProgressBackup, warnings);
  // Each value brought into range says so once; a value already in range says nothing.
  const Tarvello::GameProgress::ProgressData taken = progress.Data;
  warnings = 0;
  progress.KeepWithin(ShippedRanges);
  ExpectWithinRanges(progress.Data);
  const int changed = (taken.Env != progress.Data.Env) + (taken.Rank != progress.Data.Rank) +
                      (taken.PrevRank != progress.Data.PrevRank) + (taken.Level != progress.Data.Level) +
                      (taken.RankProgress != progress.Data.RankProgress) +
                      (taken.PrevRankProgress != progress.Data.PrevRankProgress);
  if (warnings != changed) Finding("a value brought into range did not give exactly one warning");
  ExpectStableRoundTrip(progress.Data);

  warnings = 0;
  store.SetString(PreferenceKeys::GameData.key, text);
  const Tarvello::GameDataStorageService settings(store, log);
  ExpectTakenOrSetAside(store, text, settings.Data(), PreferenceKeys::GameDataBackup, warnings);
  ExpectStableRoundTrip(settings.Data());
  return 0;
}
