// Pointer position in the cameras' convention.
#include "core/services/InputService.h"

namespace Tarvello::Services {

glm::vec2 InputService::InputPosition() const {
  // The engine measures window pixels down from the top edge; the cameras' drag rules count y upward.
  // Only differences of positions are ever used, so mirroring about the top edge is enough.
  const glm::vec2 window = _engine.Input().pointerPosition;
  return {window.x, -window.y};
}

}  // namespace Tarvello::Services
