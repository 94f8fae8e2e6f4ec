// The backend without a window: a fixed frame time, scripted input, nothing drawn, and a stand-in for
// everything else a window offers.
#pragma once

#include <glm/vec2.hpp>

#include "platform/audio/SilentAudioOutput.h"
#include "platform/backends/IWindowBackend.h"
#include "platform/backends/headless/HeadlessIconRenderer.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/HeadlessScreen.h"
#include "platform/services/RecordingHaptics.h"

namespace Platform {

// A whole backend: the game wires its stand-ins exactly as it wires a window's devices, so a headless
// run is the same game as a windowed one. Its window is portrait at the UI's reference size; sound is
// silent, haptics are recorded (and logged to the sink), the screen captures nothing, icons and
// sprites are remembered but never drawn.
class HeadlessBackend : public IWindowBackend {
 public:
  static constexpr double DefaultFrameSeconds = 1.0 / 60.0;
  // In pixels, as the pointer reports them.
  static constexpr glm::vec2 WindowPixels{1080.0f, 1920.0f};

  explicit HeadlessBackend(double frameSeconds = DefaultFrameSeconds, DiagnosticSink diagnostics = {})
      : _frameSeconds(frameSeconds), _haptics(std::move(diagnostics)) {}

  // What a test or the bot feeds the frames to come: the same script the game sees as Script().
  ScriptedInput& Input() { return _input; }
  // Application events for the next poll (what a test sends in place of the operating system).
  void Send(AppEvent event) { _pending.push_back(event); }
  int64_t FramesRendered() const { return _framesRendered; }

  double FrameSeconds() override { return _frameSeconds; }
  bool FixedTimeStep() const override { return true; }
  void PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) override;
  void Render(World&) override { ++_framesRendered; }
  void Present() override {}

  glm::vec2 WindowSize() const override { return WindowPixels; }
  bool Fullscreen() const override { return false; }
  IAudioOutput& AudioOutput() override { return _audio; }
  RecordingHaptics& Haptics() override { return _haptics; }
  HeadlessScreen& Screen() override { return _screen; }
  HeadlessIconRenderer& Icons() override { return _icons; }
  SpriteRegistry& Sprites() override { return _sprites; }
  ScriptedInput& Script() override { return _input; }
  // Nothing is synthesised, resized or shown over the game: there is no device and no overlay.
  void PreloadClips(const std::vector<std::shared_ptr<const AudioClip>>&) override {}
  void Attach(PointerService&, LocalAdsProvider&) override {}
  void AttachDeveloperPanel(IDeveloperPanel&, bool) override {}

 private:
  double _frameSeconds;
  ScriptedInput _input;
  std::vector<AppEvent> _pending;
  int64_t _framesRendered = 0;
  SilentAudioOutput _audio;
  RecordingHaptics _haptics;
  HeadlessScreen _screen;
  HeadlessIconRenderer _icons;
  SpriteRegistry _sprites;
};

}  // namespace Platform
