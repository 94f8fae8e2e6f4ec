// The windowed backend: SDL window and events, the GL renderer, the mixer, haptics as a shake, ad overlays.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/backends/IWindowBackend.h"
#include "platform/backends/sdl/DeveloperOverlay.h"
#include "platform/backends/sdl/GlRenderer.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/backends/sdl/SdlAudioOutput.h"
#include "platform/backends/sdl/SdlEventTranslator.h"
#include "platform/backends/sdl/SdlHaptics.h"
#include "platform/backends/sdl/SdlScreen.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/render/AdOverlay.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ScreenShake.h"
#include "platform/render/SpriteRegistry.h"

namespace Platform::Sdl {

struct SdlBackendOptions {
  WindowOptions window;
  bool sound = true;
  // Where the developer overlay's screenshot key (F3) writes.
  std::filesystem::path screenshotFolder = ".";
  // The 3D scene's size as a share of the window's (the UI is always drawn at full size, so text
  // stays crisp); 0 picks it: full size on a GPU, SoftwareRenderScale on a software rasteriser.
  // Only a window without multisampling draws a scaled scene.
  float renderScale = 0.0f;
};

// On a CPU rasteriser the scene's pixels are most of a frame; half the width and height is a quarter
// of them, and the bilinear stretch keeps the soft look of the game's shapes.
inline constexpr float SoftwareRenderScale = 0.5f;
// On a software rasteriser the shadow map follows moving casters every other frame (see
// GlRenderer::SetShadowRedrawInterval).
inline constexpr int SoftwareShadowRedrawInterval = 2;
// And each lit pixel reads the shadow map once, filtered, instead of four times: harder shadow edges
// for about a twelfth of the frame (see GlRenderer::SetShadowTaps).
inline constexpr int SoftwareShadowTaps = 1;

// A real frame clock (clamped by the engine), pointer and keys from SDL (see SdlEventTranslator),
// F1 for the developer overlay and F11 for fullscreen. Each frame is the scene as SceneFrameExtractor
// sees it, shaken by recent haptics, with the ad overlays on top (and the developer overlay over
// everything, F2 cycling shadows and F3 saving a screenshot while it is open); the ad overlays take the pointer
// while a full-screen ad is up. A paused game renders nothing, so the backend then waits for
// events instead of spinning.
class SdlBackend : public IWindowBackend {
 public:
  struct OpenResult {
    std::unique_ptr<SdlBackend> backend;
    WindowError error = WindowError::None;
    std::string message;  // one line for the player when there is no backend
  };
  static OpenResult Open(const SdlBackendOptions& options, DiagnosticSink log);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double FrameSeconds() override;
  bool FixedTimeStep() const override { return false; }
  void PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) override;
  void Render(World& world) override;
  void Present() override;

  glm::vec2 WindowSize() const override { return glm::vec2(_window->WindowSize()); }
  bool Fullscreen() const override { return _window->IsFullscreen(); }
  IAudioOutput& AudioOutput() override { return _audioOutput; }
  IHaptics& Haptics() override { return _haptics; }
  IScreen& Screen() override { return _screen; }
  IIconRenderer& Icons() override { return _icons; }
  ScriptedInput& Script() override { return _script; }
  void PreloadClips(const std::vector<std::shared_ptr<const AudioClip>>& clips) override;
  void Attach(PointerService& pointer, LocalAdsProvider& ads) override;
  void AttachDeveloperPanel(IDeveloperPanel& panel, bool show) override;

  // The frame drawn last, and a PNG of it at the window's pixel size.
  const RenderFrame& LastFrame() const { return _lastFrame; }
  bool SaveScreenshot(const std::filesystem::path& pngFile);
  SdlWindow& Window() { return *_window; }
  const DeveloperOverlay& Developer() const { return _developer; }
  GlRenderer& Renderer() { return *_renderer; }
  SdlAudio& Audio() { return _audio; }
  SpriteRegistry& Sprites() override { return _sprites; }

 private:
  // An icon is built from its template at once, but drawn on the first frame that shows it: a game
  // has dozens of items, a screen shows a few, and every capture costs a render pass.
  class IconMaker : public IIconRenderer {
   public:
    void RenderIcon(const std::string& spriteName, const Template& model) override;
    // Captures the icons this frame's quads ask for and has not drawn yet.
    void CaptureShown(const RenderFrame& frame, GlRenderer& renderer);

   private:
    std::map<std::string, SpriteCapture, std::less<>> _pending;
  };

  SdlBackend(std::unique_ptr<SdlWindow> window, const SdlBackendOptions& options, DiagnosticSink log);
  double Now() const;
  void Handle(const SDL_Event& event, std::vector<InputEvent>& input, std::vector<AppEvent>& app);
  void Offer(const InputEvent& event, std::vector<InputEvent>& input);
  void Obey(WindowCommand command);
  void Decorate(RenderFrame& frame);
  void UpdateStats(const World& world);

  DiagnosticSink _log;
  SdlBackendOptions _options;
  std::unique_ptr<SdlWindow> _window;
  SpriteRegistry _sprites;
  std::unique_ptr<GlRenderer> _renderer;
  SdlAudio _audio;
  SdlAudioOutput _audioOutput{_audio, _log};
  ScreenShake _shake;
  SdlHaptics _haptics;
  SdlScreen _screen;
  IconMaker _icons;
  SdlEventTranslator _events;
  ScriptedInput _script;
  DeveloperOverlay _developer;
  DeveloperSettings _developerSettings;
  DeveloperStats _stats;
  IDeveloperPanel* _developerPanel = nullptr;
  std::unique_ptr<AdOverlay> _ads;
  PointerService* _pointer = nullptr;
  RenderFrame _lastFrame;
  std::vector<InputEvent> _polled;
  double _gameTime = 0.0;
  bool _paused = false;
  std::uint64_t _lastTick = 0;
  double _statsSince = 0.0;
  int _statsFrames = 0;
  int _screenshots = 0;
  int64_t _presented = 0;
  // Clips still to synthesise: one after each presented frame, so sound is never on the path to the
  // first picture and no later frame stalls on all of them at once. A clip played sooner is made then.
  std::vector<std::shared_ptr<const AudioClip>> _clipsToPreload;
};

}  // namespace Platform::Sdl
