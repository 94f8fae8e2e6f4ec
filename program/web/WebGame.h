// The game in a browser page: content, the saved store, the SDL window on the page's canvas, one session.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "devtools/DeveloperTools.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/NotifyingPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace Tarvello {

// The same session the desktop program plays, stepped one frame per browser frame instead of in a loop.
// The page's storage is in memory until `persist` copies it out, so each store write asks for that.
class WebGame {
 public:
  struct Folders {
    std::string content;  // the packed content
    std::string data;     // the store lives here; the page keeps it between visits
  };

  // Null, with the reason in the log and in `failure` (one line for the player), when the content is
  // unusable or the canvas gives no WebGL 2. Without a seed the run's is taken from the clock.
  static std::unique_ptr<WebGame> Open(const Folders& folders, std::optional<std::uint32_t> seed, Platform::Log& log,
                                       std::function<void()> persist, std::string& failure);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // One engine frame, as the browser's frame callback asks for it.
  void Step();
  // The tab goes out of sight: the browser stops calling frames, so the pause (which saves the
  // progress) is delivered in a frame run now, and the store is copied out before the page may go.
  void Hide();
  // Back in sight: play resumes with the next browser frame.
  void Show();

  GameSession& Session() { return *_session; }
  const Platform::IPreferenceStore& Store() const { return _observed; }

 private:
  WebGame(std::unique_ptr<GameContent> content, std::unique_ptr<Platform::SqlitePreferenceStore> store,
          std::unique_ptr<Platform::Sdl::SdlBackend> window, std::uint32_t seed, Platform::Log& log,
          std::function<void()> persist);
  // Resizes the canvas when the device pixel ratio changed since the last frame.
  void FollowPixelRatio();
  // The same window event the desktop window sends when it loses or regains the focus.
  void SendFocus(bool focused);

  std::function<void()> _persist;
  std::unique_ptr<GameContent> _content;
  std::unique_ptr<Platform::SqlitePreferenceStore> _store;
  Platform::NotifyingPreferenceStore _observed;
  std::unique_ptr<Platform::Sdl::SdlBackend> _window;
  double _pixelRatio;
  std::unique_ptr<GameSession> _session;
  std::unique_ptr<DeveloperTools> _tools;
};

}  // namespace Tarvello
