// Window-to-reference mapping of the UI canvas.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cassert>

namespace Platform {

// Converts between window pixels and canvas units with one uniform scale, worked out afresh from
// the window size on each call. The two conversions undo each other only when given the same
// window size.
float Canvas::ScaleFactor(glm::vec2 windowSize) {
  assert(windowSize.x > 0.0f && windowSize.y > 0.0f && "a canvas needs a window of positive size");
  return std::min(windowSize.x / ReferenceWidth, windowSize.y / ReferenceHeight);
}

glm::vec2 Canvas::SizeFor(glm::vec2 windowSize) { return windowSize / ScaleFactor(windowSize); }

glm::vec2 Canvas::ScreenToReference(glm::vec2 windowPixel, glm::vec2 windowSize) {
  const float scale = ScaleFactor(windowSize);
  // y is flipped in window pixels, before dividing: in a 540 x 960 window the scale is 0.5, so
  // pixel (270, 240) becomes (540, 1440).
  return {windowPixel.x / scale, (windowSize.y - windowPixel.y) / scale};
}

glm::vec2 Canvas::ReferenceToScreen(glm::vec2 referencePoint, glm::vec2 windowSize) {
  const float scale = ScaleFactor(windowSize);
  return {referencePoint.x * scale, windowSize.y - referencePoint.y * scale};
}

Rect Canvas::SafeRect() const {
  // Canvas space has y up, so the top inset lowers the top edge and the bottom one raises the bottom.
  const glm::vec4 insets = _safeArea / ScaleFactor(_windowSize);
  const Rect whole = CanvasRect();
  return {{whole.min.x + insets.w, whole.min.y + insets.z}, {whole.max.x - insets.y, whole.max.y - insets.x}};
}

void Canvas::SetWindowSize(glm::vec2 windowSize) {
  assert(windowSize.x > 0.0f && windowSize.y > 0.0f && "a canvas needs a window of positive size");
  _windowSize = windowSize;
}

}  // namespace Platform
