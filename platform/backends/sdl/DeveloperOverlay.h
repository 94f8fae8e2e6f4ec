// The F1 developer overlay: frame rate, draw counts, the context and a few render switches, drawn with Dear ImGui.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/backends/IDeveloperPanel.h"
#include "platform/render/RenderFrame.h"
#include "platform/services/DiagnosticSink.h"

namespace Platform::Sdl {

class SdlWindow;

struct DeveloperStats {
  float framesPerSecond = 0.0f;
  float frameMilliseconds = 0.0f;
  int meshDraws = 0;
  int shadowCasters = 0;
  int uiDraws = 0;
  glm::ivec2 windowSize{0};
  glm::ivec2 drawableSize{0};
  int scene = -1;
  double gameTime = 0.0;
  int64_t frame = 0;
  bool paused = false;
};

// What the overlay's switches change; the backend applies them to the next frames.
struct DeveloperSettings {
  ShadowMode shadows = ShadowMode::Map;
  bool screenshotRequested = false;  // set by the overlay's button, cleared by the backend
};

class DeveloperOverlay {
 public:
  DeveloperOverlay(SdlWindow& window, DiagnosticSink log) : _window(window), _log(std::move(log)) {}
  ~DeveloperOverlay();
  DeveloperOverlay(const DeveloperOverlay&) = delete;
  DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;

  // ImGui starts on the first show, so a run that never opens the overlay pays nothing for it. If it
  // cannot start, that is reported once and the overlay stays off.
  void Toggle();
  bool Visible() const { return _visible; }
  // Feeds an event to the overlay while it shows; true when the pointer or keyboard is the overlay's.
  bool TakeEvent(const SDL_Event& event);
  // Draws over the finished frame, before it is presented; the game's panel, if any, below the
  // backend's own lines.
  void Draw(const DeveloperStats& stats, DeveloperSettings& settings, IDeveloperPanel* panel);

 private:
  bool Start();

  SdlWindow& _window;
  DiagnosticSink _log;
  bool _started = false;
  bool _failed = false;
  bool _visible = false;
};

}  // namespace Platform::Sdl
