// Signal handlers that only raise a lock-free flag (all a handler may safely do).
#include "platform/services/SignalQuit.h"

#include <atomic>
#include <cassert>

#include "platform/engine/Engine.h"

namespace Platform {

namespace {

// The handler has no context to reach, so the flag lives here; only a lock-free atomic is safe in it.
std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> installed{false};

extern "C" void OnQuitSignal(int) { signalled.store(true); }

}  // namespace

SignalQuit::SignalQuit() {
  [[maybe_unused]] const bool wasInstalled = installed.exchange(true);
  assert(!wasInstalled && "only one SignalQuit may be installed at a time");
  signalled.store(false);
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a blocking read interrupted by the signal goes on; the flag is seen next frame
  sigaction(SIGINT, &action, &_previousInterrupt);
  sigaction(SIGTERM, &action, &_previousTerminate);
  sigaction(SIGHUP, &action, &_previousHangUp);
}

SignalQuit::~SignalQuit() {
  sigaction(SIGINT, &_previousInterrupt, nullptr);
  sigaction(SIGTERM, &_previousTerminate, nullptr);
  sigaction(SIGHUP, &_previousHangUp, nullptr);
  installed.store(false);
}

bool SignalQuit::Requested() const { return signalled.load(); }

void SignalQuit::PostQuitIfRequested(Engine& engine) {
  if (_posted || !Requested()) return;
  _posted = true;
  engine.Post(AppEvent::Quit);
}

}  // namespace Platform
