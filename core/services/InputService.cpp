// Pointer position in the cameras' convention.
#include "core/services/InputService.h"

namespace Tarvello::Services {

glm::vec2 InputService::InputPosition() const {
  // The window counts pixels down from the top edge; the cameras' drag rules count y up from the bottom.
  const glm::vec2 window = _pointer.Position();
  return {window.x, _pointer.WindowSize().y - window.y};
}

}  // namespace Tarvello::Services
