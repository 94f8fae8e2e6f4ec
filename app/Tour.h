// The screenshot tour: plays every scene for a while with a scripted player and saves its telling moments as PNGs.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "app/GameSession.h"
#include "platform/backends/IWindowBackend.h"
#include "platform/core/Log.h"

namespace Platform {
class GameObject;
}

namespace Tarvello {

// The player is a small bot that reads the scene: it closes the clipboard, sweeps the detector over
// whoever is inspected, judges (rightly until it has seen a win, wrongly after, to reach the fail
// screen), and leaves the win and fail screens and any ad the way a player would. It only ever gives
// pointer input through the window, so every press goes through the same path as a player's.
// Moments a scene never reaches by play (its controller may not exist yet) are shown through the UI
// root's own panel operations, and said so in the log.
class Tour {
 public:
  static constexpr double SecondsPerScene = 75.0;  // game time the bot gets before the tour stages the rest

  Tour(GameSession& session, Platform::IWindowBackend& window, std::filesystem::path folder, Platform::Log& log);

  // Plays every scene and returns how many pictures were written.
  int Run();

 private:
  struct Timer {
    double since = -1.0;  // game time the watched thing was first seen, -1 while it is not
    bool Elapsed(bool seen, double now, double seconds);
  };

  void PlayScene(int scene);
  void Frame();
  // One decision of the bot for this frame; false when it is waiting for an action to finish.
  void Decide();
  bool HandleAd();
  bool HandlePanels();
  void Inspect();
  void StageMissingMoments();
  void StageAndCapture(const std::string& moment);

  bool Capture(const std::string& moment);
  bool Captured(const std::string& moment) const { return _captured.contains(_scenePrefix + moment); }
  bool Revealing();
  void Tap(glm::vec2 window);
  void TapObject(const Platform::GameObject& object);
  glm::vec2 WindowPointOf(const Platform::GameObject& object) const;
  bool PointerBusy() const;

  GameSession& _session;
  Platform::IWindowBackend& _window;
  std::filesystem::path _folder;
  Platform::Log& _log;
  std::set<std::string> _captured;
  std::string _scenePrefix;
  int64_t _busyUntilFrame = 0;  // the bot's last gesture has events queued up to this frame
  double _sweepStartedAt = -1.0;
  Timer _clipboard;
  Timer _win;
  Timer _fail;
  Timer _ad;
  Timer _start;
};

}  // namespace Tarvello
