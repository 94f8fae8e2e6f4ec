// Fuzzes a whole headless start on any stored values: the game must start, play and quit whatever the store holds.
//
// An input is a JSON object of store keys and their values: an integer is stored as an int, a string as
// text, and an object or array as its JSON text, so {"_progress0002": {"Env": 26, ...}} stores a progress
// record and {"loop_0": -1} a loop variant. Any other input is stored as the progress record's text. The
// release marker is stored first (an input may still replace it), so the store is not simply wiped.
// The game then starts headless and plays a few seconds on its own; a crash or sanitizer report is the
// finding, and the progress record it holds afterwards must point inside the content's tables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "core/GameProgress.h"
#include "core/PreferenceKeys.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

using Tarvello::PreferenceKeys;

// Past the passenger level's intro, when the item-set variant is read.
constexpr int Frames = 600;

void StoreInput(Platform::MemoryPreferenceStore& store, std::string_view input) {
  store.SetInt(PreferenceKeys::VersionToken.key, 0);
  const auto json = nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
  if (!json.is_object()) {
    store.SetString(PreferenceKeys::Progress.key, input);
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX) {
      store.SetInt(key, value.get<int>());
    } else if (value.is_string()) {
      store.SetString(key, value.get_ref<const std::string&>());
    } else {
      store.SetString(key, value.dump());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tarvello::GameContent content(CHECKPOINT_SOURCE_CONTENT);
  Platform::MemoryPreferenceStore store;
  StoreInput(store, std::string_view(reinterpret_cast<const char*>(data), size));

  Platform::Log log(false);
  Platform::HeadlessBackend backend;
  Tarvello::GameSession::Options options;
  options.seed = 1;
  options.analytics = false;
  Tarvello::GameSession session(content, store, log, backend, options);
  session.Start();
  session.Run(Frames);
  const auto& settings = content.GameConfig().gameSettings;
  const auto& progress = session.Director().ProjectContainer()->Resolve<Tarvello::GameProgress>().Data;
  if (progress.Env < 0 || progress.Env >= static_cast<int>(settings.levelsSequence.size()) || progress.Rank < 0 ||
      progress.Rank >= static_cast<int>(settings.ranks.size())) {
    std::fprintf(stderr, "finding: the progress record points outside the content's tables\n");
    std::abort();
  }
  session.Quit();
  return 0;
}
