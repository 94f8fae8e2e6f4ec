// Entry point of the browser build: loads the saved data, then lets the browser drive the game's frames.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/backends/web/BrowserStorage.h"
#include "platform/core/Log.h"
#include "program/web/WebGame.h"
#include "program/web/WebProbe.h"

namespace {

// Everything the page keeps between browser frames. main() returns at once (the browser owns the
// loop), so it lives for the page's lifetime, reached only from this file's callbacks.
struct Page {
  Platform::Log log;
  std::unique_ptr<Platform::Web::BrowserStorage> storage;
  std::unique_ptr<Tarvello::WebGame> game;
  std::unique_ptr<Tarvello::WebProbe> probe;
  std::string described;
};

Page& ThePage() {
  static Page page;
  return page;
}

void Frame() {
  Page& page = ThePage();
  if (page.game) page.game->Step();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  Page& page = ThePage();
  if (!page.game) return EM_FALSE;
  if (event->hidden)
    page.game->Hide();
  else
    page.game->Show();
  return EM_FALSE;
}

// The last moment a leaving page is sure to run code: whatever the store holds goes out once more.
const char* Unloading(int, const void*, void*) {
  if (ThePage().storage) ThePage().storage->Persist();
  return nullptr;
}

// The page shows the reason, and what to try, in place of the game (web/shell.html).
EM_JS(void, ShowStartFailure, (const char* reason), { Module.startFailed(UTF8ToString(reason)); });

// The run the page's address asks for ("checkpoint.html?seed=3"), as the desktop's --seed gives one, so a
// benchmark or a bug report sees the same passengers again: -1 when the address names none, -2 when its
// seed is not a whole number the game's seeds can be, written as it reads (no sign, exponent or leading zero).
EM_JS(double, PageSeedAsked, (), {
  var seed = new URLSearchParams(location.search).get('seed');
  if (seed == null) return -1;
  var number = Number(seed);
  return String(number) == seed && Number.isInteger(number) && number >= 0 && number <= 4294967295 ? number : -2;
});

std::optional<std::uint32_t> PageSeed(Platform::Log& log) {
  const double asked = PageSeedAsked();
  if (asked == -2)
    log.Warning("app", "the page's seed is not a whole number from 0 to 4294967295; a new run is played");
  if (asked < 0) return std::nullopt;
  return static_cast<std::uint32_t>(asked);
}

// The page takes its loading screen away, unless a failure is already showing.
EM_JS(void, ShowRunning, (), { Module.started(); });

void Launch(bool loaded) {
  Page& page = ThePage();
  if (!loaded) page.log.Warning("storage", "the saved data could not be read; starting afresh");
  std::string failure;
  page.game = Tarvello::WebGame::Open(
      {.content = "/content", .data = page.storage->Folder()}, PageSeed(page.log), page.log,
      [&page] { page.storage->Persist(); }, failure);
  if (!page.game) {
    ShowStartFailure(failure.c_str());
    return;
  }
  page.probe = std::make_unique<Tarvello::WebProbe>(page.game->Session(), page.game->Store());
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
  emscripten_set_beforeunload_callback(nullptr, Unloading);
  ShowRunning();
  // 0 frames per second: one frame per display refresh, as the browser schedules them.
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
}

// An allocation the browser cannot grant: the page says so, where an abort alone would read as a crash.
EM_JS(void, ShowOutOfMemory, (), { Module.onAbort('out of memory'); });

void OutOfMemory() {
  ShowOutOfMemory();
  std::abort();
}

}  // namespace

// The page's read-only look at the game for tests and tools (see WebProbe); "{}" before it runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* CheckpointDescribe() {
  Page& page = ThePage();
  page.described = page.probe ? page.probe->Describe() : "{}";
  return page.described.c_str();
}

int main() {
  std::set_new_handler(OutOfMemory);
  Page& page = ThePage();
  page.storage = std::make_unique<Platform::Web::BrowserStorage>("/data", Launch);
  return 0;
}
