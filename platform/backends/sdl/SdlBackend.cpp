// The windowed backend: SDL window and events, the GL renderer, the mixer, haptics as a shake, ad overlays.
#include "platform/backends/sdl/SdlBackend.h"

#include <algorithm>
#include <variant>

#include "platform/core/ProcessClock.h"
#include "platform/render/IconCapture.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerService.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/BrowserGraphics.h"
#endif

namespace Platform::Sdl {

namespace {

constexpr double FirstFrameSeconds = 1.0 / 60.0;
#ifndef __EMSCRIPTEN__
constexpr Uint32 PausedWaitMilliseconds = 100;
#endif

}  // namespace

SdlBackend::OpenResult SdlBackend::Open(const SdlBackendOptions& options, DiagnosticSink log) {
  // Touches are read as touches, and the mouse only as a mouse; SDL would otherwise make each
  // touch a mouse click as well (the translator drops those too, in case a platform ignores this).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  OpenResult result;
  SdlWindow::OpenResult window = SdlWindow::Open(options.window, log);
  if (!window.window) {
    result.error = window.error;
    result.message = window.message;
    return result;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend(std::move(window.window), options, log));
  // Before the renderer starts, so its shadow map is made at the size the scale calls for.
  backend->FollowPixelRatio();
  if (backend->_window->SoftwareRenderer()) {
    backend->_renderer->SetShadowRedrawInterval(SoftwareShadowRedrawInterval);
    backend->_renderer->SetShadowTaps(SoftwareShadowTaps);
  }
  backend->_renderer->SetScreenDepthStencil(backend->_window->HasDepthStencil());
  std::string error;
  if (!backend->_renderer->Initialise(&error)) {
    result.error = WindowError::NoContext;
    result.message = "the renderer cannot start: " + error;
    return result;
  }
  result.backend = std::move(backend);
  return result;
}

SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, const SdlBackendOptions& options, DiagnosticSink log)
    : _log(log),
      _options(options),
      _window(std::move(window)),
      _renderer(std::make_unique<GlRenderer>(_window->Gl(), _sprites, log)),
      _audio(log),
      _haptics(
          _shake, [this] { return Now(); }, log),
      _screen([this](const std::filesystem::path& file) { return SaveScreenshot(file); }) {}

SdlBackend::~SdlBackend() {
  // GL objects go before the context that owns them; the window (and context) is released last.
  _renderer.reset();
}

float SdlBackend::SceneScale(float asked, bool software, float pixelRatio) {
  if (asked > 0.0f) return asked;
  const float cap = software ? SoftwareScenePixelRatio : MaxScenePixelRatio;
  return pixelRatio > 0.0f ? std::min(1.0f, cap / pixelRatio) : 1.0f;
}

void SdlBackend::FollowPixelRatio() {
  const glm::vec2 points = WindowSize();
  const float ratio = points.x > 0.0f ? static_cast<float>(_window->DrawableSize().x) / points.x : 1.0f;
  const float scale = SceneScale(_options.renderScale, _window->SoftwareRenderer(), ratio);
  // Changing the scale may remake the shadow map and the meshes, so only a real change does.
  if (scale != _sceneScale) _renderer->SetRenderScale(_sceneScale = scale);
}

void SdlBackend::FollowSafeArea() {
  // A browser tells of notches and rounded corners; SDL 2 tells of no safe area on the desktops it runs on.
#ifdef __EMSCRIPTEN__
  if (_pointer && Web::BrowserGraphics::SafeAreaChanged())
    _pointer->SetSafeArea(Web::BrowserGraphics::SafeAreaInsets());
#endif
}

double SdlBackend::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlBackend::FrameSeconds() {
  const std::uint64_t tick = SDL_GetPerformanceCounter();
  const double seconds =
      _lastTick == 0 ? FirstFrameSeconds
                     : static_cast<double>(tick - _lastTick) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastTick = tick;
  return seconds;
}

void SdlBackend::Attach(PointerService& pointer, LocalAdsProvider& ads) {
  _pointer = &pointer;
  _pointer->SetWindowSize(WindowSize());
  FollowSafeArea();
  _ads = std::make_unique<AdOverlay>(ads);
}

void SdlBackend::PreloadClips(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
  // Kept in reverse, so the first clip listed is the first made.
  for (auto it = clips.rbegin(); it != clips.rend(); ++it)
    if (*it) _clipsToPreload.push_back(*it);
}

void SdlBackend::AttachDeveloperPanel(IDeveloperPanel& panel, bool show) {
  _developerPanel = &panel;
  if (show && !_developer.Visible()) _developer.Toggle();
}

void SdlBackend::Obey(WindowCommand command) {
  switch (command) {
    case WindowCommand::ToggleDeveloperOverlay:
      // The overlay is there only once the app has attached a developer panel.
      if (_developerPanel) _developer.Toggle();
      break;
    case WindowCommand::CycleShadows:
      if (_developer.Visible())
        _developerSettings.shadows = DeveloperOverlay::NextShadowMode(_developerSettings.shadows);
      break;
    case WindowCommand::SaveScreenshot:
      if (_developer.Visible())
        SaveScreenshot(_options.screenshotFolder / ("checkpoint-" + std::to_string(++_screenshots) + ".png"));
      break;
    case WindowCommand::ToggleFullscreen:
      _window->ToggleFullscreen();
      break;
    case WindowCommand::Resized:
      if (_pointer) _pointer->SetWindowSize(WindowSize());
      break;
    case WindowCommand::None:
      break;
  }
}

void SdlBackend::Offer(const InputEvent& event, std::vector<InputEvent>& input) {
  if (_developer.TakePointer(event, WindowSize())) return;
  if (!_ads || !_ads->TakePointer(event, _gameTime, WindowSize())) input.push_back(event);
}

void SdlBackend::Handle(const SDL_Event& event, std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
  _polled.clear();
  Obey(_events.Translate(event, WindowSize(), _polled, app));
  for (const InputEvent& translated : _polled) Offer(translated, input);
  for (AppEvent e : app) {
    if (e == AppEvent::Pause) _paused = true;
    if (e == AppEvent::Resume) _paused = false;
  }
}

void SdlBackend::PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
  SDL_Event event;
  // A paused game draws nothing and presents nothing, so nothing else would slow the loop down.
  // (A browser paces the frames itself, and a wait there would only spin: events arrive between frames.)
#ifndef __EMSCRIPTEN__
  if (_paused && SDL_WaitEventTimeout(&event, PausedWaitMilliseconds)) Handle(event, input, app);
#endif
  while (SDL_PollEvent(&event)) Handle(event, input, app);
  FollowSafeArea();
  _polled.clear();
  _script.Collect(frame, _polled);
  for (const InputEvent& scripted : _polled) Offer(scripted, input);
  // The panel's buttons clicked during the last frame's drawing act in this frame, as input.
  if (_developerPanel) _developerPanel->TakeInput(input);
}

void SdlBackend::Decorate(RenderFrame& frame) {
  const glm::vec2 shake = _shake.Offset(Now());
  frame.camera.position += frame.camera.rotation * glm::vec3(shake, 0.0f);
  frame.shadows.mode = _developerSettings.shadows;
  if (_ads) _ads->AppendDraws(_gameTime, WindowSize(), frame.ui);
}

void SdlBackend::UpdateStats(const World& world) {
  const double now = Now();
  ++_statsFrames;
  if (now - _statsSince >= 0.5) {
    _stats.framesPerSecond = static_cast<float>(_statsFrames / (now - _statsSince));
    _stats.frameMilliseconds = 1000.0f / std::max(_stats.framesPerSecond, 1e-3f);
    _statsSince = now;
    _statsFrames = 0;
  }
  const GlRenderer::Statistics& drawn = _renderer->LastFrame();
  _stats.meshDraws = drawn.meshDraws;
  _stats.shadowCasters = drawn.shadowCasters;
  _stats.uiDraws = drawn.uiDraws;
  _stats.windowSize = _window->WindowSize();
  _stats.drawableSize = _window->DrawableSize();
  _stats.scene = world.ActiveSceneIndex();
  _stats.gameTime = world.GetTime().time;
  _stats.frame = world.GetTime().frameCount;
  _stats.paused = _paused;
  _stats.context = _window->ContextDescription();
}

void SdlBackend::Render(World& world) {
  _gameTime = world.GetTime().time;
  RenderFrame frame = SceneFrameExtractor::Extract(world, WindowSize());
  Decorate(frame);
  UpdateStats(world);
  // The overlay rides on this frame's draw and comes off again, so the kept frame (screenshots) is the game's.
  const size_t gameUi = frame.ui.size();
  if (_developerPanel && _developer.Visible()) _developer.DrawPanel(*_developerPanel);
  _developer.AppendDraws(_stats, _developerSettings, WindowSize(), frame.ui);
  _icons.CaptureShown(frame, *_renderer);
  FollowPixelRatio();
  _renderer->SetViewportSize(_window->DrawableSize());
  _renderer->Draw(frame);
  frame.ui.resize(gameUi);
  _lastFrame = std::move(frame);
}

void SdlBackend::Present() {
  _window->Present();
  if (_presented++ > 0) {
    // A silent device never plays a clip, so none is made: each would hold its samples for nothing.
    if (!_clipsToPreload.empty() && !_audio.IsSilent()) {
      _audioOutput.Preload(*_clipsToPreload.back());
      _clipsToPreload.pop_back();
    }
    return;
  }
  // Start-up time as the player feels it, loader and content included (bench/window compares it).
  if (const auto seconds = ProcessClock::SecondsSinceStart())
    Report(_log, "window: first frame presented " + std::to_string(static_cast<int>(*seconds * 1000.0)) +
                     " ms after the process started");
  // The sound device opens once the first frame is up: finding it through a desktop's sound server
  // took about 100 ms, which the player spent looking at nothing. The first frame makes no sound.
  if (_options.sound) _audio.Open();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& pngFile) {
  return _renderer->SaveScreenshot(_lastFrame, _window->DrawableSize(), pngFile.string());
}

void SdlBackend::IconMaker::RenderIcon(const std::string& spriteName, const Template& model) {
  _pending.insert_or_assign(spriteName, IconCapture::Build(spriteName, model));
}

void SdlBackend::IconMaker::CaptureShown(const RenderFrame& frame, GlRenderer& renderer) {
  if (_pending.empty()) return;
  for (const UiDraw& draw : frame.ui) {
    const auto* quad = std::get_if<UiQuad>(&draw);
    if (!quad) continue;
    if (const auto it = _pending.find(quad->sprite); it != _pending.end()) {
      renderer.CaptureSprite(it->second);
      _pending.erase(it);
    }
  }
}

}  // namespace Platform::Sdl
