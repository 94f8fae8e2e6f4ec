// The F1 developer overlay: frame rate, draw counts, the scene and the context, drawn by the game's own UI renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/backends/IDeveloperPanel.h"
#include "platform/backends/sdl/DeveloperPanelLines.h"
#include "platform/input/InputEvent.h"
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
// open, F2 cycles the shadow mode and F3 saves a screenshot (the backend handles both keys). The
// game's panel, if there is one, follows the overlay's own lines; a press on one of its buttons is
// the overlay's, not the game's.
class DeveloperOverlay {
 public:
  void Toggle() { _visible = !_visible; }
  bool Visible() const { return _visible; }
  // Has the game's panel draw itself for this frame; a button clicked since the last time answers true.
  void DrawPanel(IDeveloperPanel& panel);
  void AppendDraws(const DeveloperStats& stats, const DeveloperSettings& settings, glm::vec2 windowSize,
                   std::vector<UiDraw>& out) const;
  // True when the pointer event belongs to the overlay: a press on a panel button as last drawn, its
  // moves and its release (a click when it ends on the same button).
  bool TakePointer(const InputEvent& event, glm::vec2 windowSize);
  // Where a panel button was last drawn, in window pixels (for tests and tools).
  std::optional<glm::vec2> ButtonCentre(std::string_view label, glm::vec2 windowSize) const;
  static ShadowMode NextShadowMode(ShadowMode mode);

 private:
  struct PlacedButton {
    std::string label;
    UiRect rect;  // reference pixels
  };
  const PlacedButton* ButtonAt(const InputEvent& event, glm::vec2 windowSize) const;
  void AppendPanel(float top, float left, std::vector<UiDraw>& out) const;

  bool _visible = false;
  std::vector<DeveloperPanelLines::Entry> _panel;
  mutable std::vector<PlacedButton> _buttons;  // as the last AppendDraws laid them out
  std::string _pressed;                        // the button a press went down on, while it is held
  std::string _clicked;                        // the button clicked since the panel last drew
};

}  // namespace Platform::Sdl
