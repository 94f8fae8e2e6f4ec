// SIGINT / SIGTERM become one Quit posted to the engine, even while paused; the old handlers come back.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/services/SignalQuit.h"

namespace {

// Raises real signals in the test process to check that SignalQuit records them, that the request
// reaches the engine through PostQuitIfRequested, and that its destructor restores the earlier
// handler.
volatile std::sig_atomic_t previousHandlerCalls = 0;
// Touches just a volatile sig_atomic_t, which a signal handler may write.
extern "C" void CountingHandler(int) { previousHandlerCalls = previousHandlerCalls + 1; }

TEST(SignalQuit, ASignalQuitsThePausedGameBetweenFrames) {
  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine(world, backend);
  Platform::SignalQuit signals;
  backend.Send(Platform::AppEvent::Pause);
  engine.RunFrame();
  ASSERT_TRUE(engine.Paused());

  signals.PostQuitIfRequested(engine);
  engine.RunFrame();
  EXPECT_FALSE(engine.QuitRequested()) << "no signal yet";

  std::raise(SIGTERM);
  // raise returns after the handler has run, so no waiting is needed.
  EXPECT_TRUE(signals.Requested());
  signals.PostQuitIfRequested(engine);
  engine.RunFrame();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST(SignalQuit, PutsThePreviousHandlersBack) {
  std::signal(SIGINT, CountingHandler);
  {
    Platform::SignalQuit signals;
    std::raise(SIGINT);
    EXPECT_TRUE(signals.Requested());
    // While SignalQuit is active it replaces the earlier handler and does not call it as well.
    EXPECT_EQ(previousHandlerCalls, 0);
  }
  std::raise(SIGINT);
  EXPECT_EQ(previousHandlerCalls, 1);
  // Signal handlers belong to the process, so the counting one must not stay for later tests.
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace
