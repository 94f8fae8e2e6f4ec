// The default window: the largest phone-shaped (9:16) window that fits the display's usable area.
#pragma once

#include <glm/vec2.hpp>

namespace Platform::Sdl {

class PortraitFit {
 public:
  static constexpr glm::ivec2 Aspect{9, 16};
  // Never smaller than this, whatever the display reports.
  static constexpr glm::ivec2 Smallest{Aspect * 8};

  // The window's client size, in points, for a display whose usable bounds (the screen less task bars
  // and docks) are `usable`, when the window manager adds `decorations` (title bar and borders, both
  // sides summed) around the client area: whole multiples of 9:16, so the shape is exact.
  static glm::ivec2 Largest(glm::ivec2 usable, glm::ivec2 decorations = {0, 0});
};

}  // namespace Platform::Sdl
