// The game in a window: no display is a clear stop with exit 2, and quitting mid-play, by the window or
// by a signal, saves the progress record.
#include <gtest/gtest.h>

#include "tests/gl/ScopedEnv.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "GlTestContext.h"
#include "app/BinaryRun.h"
#include "app/GameContent.h"
#include "app/GameSession.h"
#include "platform/TempFolder.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using Platform::Sdl::Testing::ScopedEnv;

// Polls the stderr text every 10 ms for up to 1500 rounds, about 15 seconds. It searches the whole
// text each time and doesn't check whether the process still runs, so an early exit is noticed
// only as a timeout.
bool WaitFor(const BinaryRun& run, const std::string& text) {
  for (int i = 0; i < 1500; ++i) {
    if (run.Stderr().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(WindowedGameTest, WithoutADisplayWindowedPlayStopsAndPointsToHeadless) {
  PlatformTests::TempFolder folder;
  // All three variables are overridden before the run is launched. A driver forced through
  // SDL_VIDEODRIVER, such as offscreen, could open a window even without a display.
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  BinaryRun run({"--data-dir", folder.Path().string(), "--no-analytics"}, folder.Path());
  EXPECT_EQ(run.Wait(), 2);
  const std::string err = run.Stderr();
  EXPECT_NE(err.find("checkpoint: cannot open the game window: no display"), std::string::npos) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST(WindowedGameTest, ASignalDuringWindowedPlayQuitsAndSavesTheProgress) {
  PlatformTests::TempFolder folder;
  // With DISPLAY set, SDL chooses its own driver; without it, the offscreen driver lets the
  // windowed path run on a machine with no screen.
  ScopedEnv driver("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? nullptr : "offscreen");
  ScopedEnv sound("SDL_AUDIODRIVER", "dummy");
  BinaryRun game({"--verbose", "--data-dir", folder.Path().string(), "--no-analytics", "--window", "360x640"},
                 folder.Path());
  // The signal has to wait for this line: a SIGTERM that arrives before a handler is in place ends
  // a process by default, and nothing would be saved.
  ASSERT_TRUE(WaitFor(game, "app activated")) << game.Stderr();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(game.Stderr().find("window: OpenGL"), std::string::npos) << "the run was not windowed: " << game.Stderr();
  Platform::Log quiet(false);
  // The database is opened only after Wait has returned, so the game is no longer writing to it.
  EXPECT_TRUE(Platform::SqlitePreferenceStore::Open(folder / "prefs.sqlite", quiet)->HasKey("_progress0002"));
}

TEST(WindowedGameTest, ASignalDuringTheScreenshotTourEndsIt) {
  PlatformTests::TempFolder folder;
  ScopedEnv driver("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? nullptr : "offscreen");
  ScopedEnv sound("SDL_AUDIODRIVER", "dummy");
  BinaryRun tour({"--verbose", "--tour", (folder / "pictures").string(), "--data-dir", folder.Path().string(),
                  "--window", "360x640"},
                 folder.Path());
  ASSERT_TRUE(WaitFor(tour, "app activated")) << tour.Stderr();
  tour.Signal(SIGTERM);
  // The wait is bounded so that a tour that ignores SIGTERM fails the test instead of hanging it.
  const std::optional<int> exit = tour.WaitAtMost(std::chrono::seconds(30));
  if (!exit) {
    // SIGKILL cannot be caught, so the Wait after it returns. Both come before the ASSERT, which
    // leaves the test at once.
    tour.Signal(SIGKILL);
    tour.Wait();
  }
  ASSERT_TRUE(exit) << "the tour went on playing after SIGTERM";
  EXPECT_GE(*exit, 0) << "the tour did not end by itself: " << tour.Stderr();
}

TEST(WindowedGameTest, ClosingTheWindowQuitsTheSessionAndSavesTheProgress) {
  Platform::Sdl::Testing::GlTestContext::PreferOffscreenWithoutDisplay();
  PlatformTests::TempFolder data;
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  Platform::MemoryPreferenceStore store;
  Platform::Log log(false);
  Platform::Sdl::SdlBackendOptions options;
  options.window.width = 360;
  options.window.height = 640;
  options.window.hidden = true;
  options.sound = false;
  auto opened = Platform::Sdl::SdlBackend::Open(options, {});
  ASSERT_NE(opened.backend, nullptr) << opened.message;
  {
    Tarvello::GameSession session(
        content, store, log, *opened.backend,
        {.dataDir = data.Path(), .seed = 1, .analytics = false, .remote = {}, .playerClosesAds = true});
    session.Start();
    session.Run(5);
    // Wipes whatever the start and the first run stored, so a key found below must come from the
    // run that handles the close.
    store.DeleteAll();
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // SDL copies the event into its queue, where the next Run finds it.
    SDL_PushEvent(&close);
    EXPECT_LT(session.Run(100), 100) << "the close ended the run";
    EXPECT_TRUE(session.GetEngine().QuitRequested());
    EXPECT_TRUE(store.HasKey("_progress0002")) << "the quit itself saves, before the session is torn down";
  }
}

}  // namespace
