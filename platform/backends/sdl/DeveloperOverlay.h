// The F1 developer overlay: frame rate, draw counts, the scene and the context, drawn by the game's own UI renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/RenderFrame.h"

namespace Platform::Sdl {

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
  std::string context;  // "OpenGL ES 3.2 Mesa ... on llvmpipe ..."
};

// The switches the overlay offers, applied by the backend to the frames that follow.
struct DeveloperSettings {
  ShadowMode shadows = ShadowMode::Map;
};

// Drawn over the game's frame and never part of it, so screenshots show the game alone. While it is
// open, F2 cycles the shadow mode and F3 saves a screenshot (the backend handles both keys).
class DeveloperOverlay {
 public:
  void Toggle() { _visible = !_visible; }
  bool Visible() const { return _visible; }
  void AppendDraws(const DeveloperStats& stats, const DeveloperSettings& settings, glm::vec2 windowSize,
                   std::vector<UiDraw>& out) const;
  static ShadowMode NextShadowMode(ShadowMode mode);

 private:
  bool _visible = false;
};

}  // namespace Platform::Sdl
