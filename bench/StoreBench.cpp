// How long one settings change takes to reach the SQLite store on disk (each change is committed durably).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameDataStorageService.h"
#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The player flips the sound switch: the settings record is rewritten and committed before the call returns.
void SettingsChange(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "checkpoint-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  {
    Platform::Log log(false);
    const auto store = Platform::SqlitePreferenceStore::Open(fs::path(pattern) / "prefs.sqlite", log);
    Tarvello::GameDataStorageService settings(*store, log);
    for (auto _ : state) {
      settings.Data().Sound ^= 1;
      settings.SaveData();
    }
    if (!store->IsSaving()) state.SkipWithError("the store fell back to memory");
  }
  std::error_code ignored;
  fs::remove_all(pattern, ignored);
}
BENCHMARK(SettingsChange)->Name("store/settings_change_sqlite")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
