// The game in a browser page: content, the saved store, the SDL window on the page's canvas, one session.
#include "program/web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "platform/content/ContentError.h"
#include "platform/core/Random.h"

namespace Tarvello {

namespace {

constexpr const char* StoreFileName = "prefs.sqlite";
constexpr const char* Canvas = "#canvas";

// The canvas is sized by the page (it fills the screen); the window starts at that size in CSS pixels
// and SDL follows it, and the device pixel ratio, from then on.
Platform::Sdl::SdlBackendOptions WindowOptions() {
  Platform::Sdl::SdlBackendOptions options;
  double width = 0.0, height = 0.0;
  if (emscripten_get_element_css_size(Canvas, &width, &height) == EMSCRIPTEN_RESULT_SUCCESS && width > 0.0 &&
      height > 0.0) {
    options.window.width = static_cast<int>(width);
    options.window.height = static_cast<int>(height);
  }
  options.window.resizable = true;
  // Past the scene's pixel-ratio cap the scene is drawn offscreen and stretched, so a multisampled canvas
  // would only cost memory.
  if (emscripten_get_device_pixel_ratio() > Platform::Sdl::MaxScenePixelRatio) options.window.msaaSamples = 0;
  // The browser paces frames itself (one per display refresh); the window must not wait on top of it.
  options.window.vsync = false;
  options.window.frameCap = 0;
  options.screenshotFolder = "/tmp";
  return options;
}

}  // namespace

std::unique_ptr<WebGame> WebGame::Open(const Folders& folders, std::optional<std::uint32_t> seed, Platform::Log& log,
                                       std::function<void()> persist, std::string& failure) {
  std::unique_ptr<GameContent> content;
  try {
    content = std::make_unique<GameContent>(folders.content);
  } catch (const Platform::ContentError& error) {
    log.Error("app", error.what());
    failure = std::string("its content is damaged (") + error.what() + ")";
    return nullptr;
  }
  auto store = Platform::SqlitePreferenceStore::Open(std::filesystem::path(folders.data) / StoreFileName, log);
  auto opened =
      Platform::Sdl::SdlBackend::Open(WindowOptions(), [&log](std::string_view line) { log.Info("window", line); });
  if (!opened.backend) {
    log.Error("app", "cannot open the game window: " + opened.message);
    failure = "no drawing surface (" + opened.message + ")";
    return nullptr;
  }
  return std::unique_ptr<WebGame>(new WebGame(std::move(content), std::move(store), std::move(opened.backend),
                                              seed.value_or(Platform::Random::SeedFromClock()), log,
                                              std::move(persist)));
}

WebGame::WebGame(std::unique_ptr<GameContent> content, std::unique_ptr<Platform::SqlitePreferenceStore> store,
                 std::unique_ptr<Platform::Sdl::SdlBackend> window, std::uint32_t seed, Platform::Log& log,
                 std::function<void()> persist)
    : _persist(std::move(persist)),
      _content(std::move(content)),
      _store(std::move(store)),
      _observed(*_store, [this] { _persist(); }),
      _window(std::move(window)),
      _pixelRatio(emscripten_get_device_pixel_ratio()) {
  // Analytics and the remote-configuration file would live in the page's memory only, where nobody
  // reads them, so the session keeps them in a scratch folder and writes no analytics.
  GameSession::Options options{.dataDir = "/tmp", .seed = seed, .analytics = false, .playerClosesAds = true};
  log.Info("app", "seed " + std::to_string(options.seed) + " (?seed= in the page's address replays this run)");
  _session = std::make_unique<GameSession>(*_content, _observed, log, *_window, options);
  _tools = std::make_unique<DeveloperTools>(*_session);
  _session->Start();
}

WebGame::~WebGame() {
  _session->Quit();
  _persist();
}

void WebGame::Step() {
  FollowPixelRatio();
  _session->GetEngine().RunFrame();
}

void WebGame::FollowPixelRatio() {
  // A change of pixel ratio alone (the window moved to another screen, the page zoomed) fires no resize
  // event, and not every browser tells media queries of it either: the ratio is read each frame, and SDL
  // is sent the resize it would otherwise miss, so the canvas is sized for the new ratio.
  const double ratio = emscripten_get_device_pixel_ratio();
  if (ratio == _pixelRatio) return;
  _pixelRatio = ratio;
  EM_ASM(window.dispatchEvent(new Event('resize')));
}

void WebGame::SendFocus(bool focused) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(_window->Window().Handle());
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
}

void WebGame::Hide() {
  SendFocus(false);
  Step();
  _persist();
}

void WebGame::Show() { SendFocus(true); }

}  // namespace Tarvello
