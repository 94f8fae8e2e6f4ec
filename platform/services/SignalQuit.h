// Ctrl-C, SIGTERM and SIGHUP (the terminal closing) as a clean quit: the signal only sets a flag; the app turns it into
// AppEvent::Quit between frames, so the game saves and shuts down on the main thread.
#pragma once

#include <signal.h>

namespace Platform {

class Engine;

// At most one at a time (the handlers are process-wide). The app's loop:
//   Platform::SignalQuit signals;
//   while (!engine.QuitRequested()) { signals.PostQuitIfRequested(engine); engine.RunFrame(); }
// The check runs outside the frame, not from a tickable: a paused game runs no tickables but still
// handles posted application events.
class SignalQuit {
 public:
  // Installs the handlers for SIGINT, SIGTERM and SIGHUP.
  SignalQuit();
  // Puts the previous handlers back.
  ~SignalQuit();
  SignalQuit(const SignalQuit&) = delete;
  SignalQuit& operator=(const SignalQuit&) = delete;

  bool Requested() const;
  // Posts AppEvent::Quit to the engine once, after the first signal.
  void PostQuitIfRequested(Engine& engine);

 private:
  struct sigaction _previousInterrupt {};
  struct sigaction _previousTerminate {};
  struct sigaction _previousHangUp {};
  bool _posted = false;
};

}  // namespace Platform
