// The portrait window size rule.
#include "platform/backends/sdl/PortraitFit.h"

#include <algorithm>

namespace Platform::Sdl {

// Integer division counts the whole 9:16 steps on the tighter axis: 1920x1080 gives min(213, 67) =
// 67, so 603x1072.
glm::ivec2 PortraitFit::Largest(glm::ivec2 usable, glm::ivec2 decorations) {
  const glm::ivec2 room = usable - decorations;
  const int steps = std::min(room.x / Aspect.x, room.y / Aspect.y);
  // Eight steps (72x128) is the floor, even where the room is smaller.
  return Aspect * std::max(steps, Smallest.x / Aspect.x);
}

}  // namespace Platform::Sdl
