// Pointer position in the cameras' convention.
#include "core/services/InputService.h"

#include "platform/render/UiScaler.h"

namespace Tarvello::Services {

glm::vec2 InputService::InputPosition() const {
  // The window counts pixels down from the top edge; the cameras' drag rules count y up from the bottom.
  const glm::vec2 window = _pointer.Position();
  return {window.x, _pointer.WindowSize().y - window.y};
}

glm::vec2 InputService::ReferenceInputPosition() const {
  // The window size and the pointer come in the same units (points, or a browser's CSS pixels), so the
  // scale is right whatever the screen's pixel ratio.
  const glm::vec2 reference = Platform::UiScaler(_pointer.WindowSize()).WindowToReference(_pointer.Position());
  return {reference.x, Platform::UiScaler::ReferenceHeight - reference.y};
}

}  // namespace Tarvello::Services
