// Maps between window pixels and the 1080 x 1920 reference pixels that UI is laid out and hit-tested in.
#include "platform/render/UiScaler.h"

#include <algorithm>

namespace Platform {

UiScaler::UiScaler(glm::vec2 windowSize) : _windowSize(glm::max(windowSize, glm::vec2(1.0f))) {
  _scale = std::min(_windowSize.x / ReferenceWidth, _windowSize.y / ReferenceHeight);
  _offset = (_windowSize - glm::vec2(ReferenceWidth, ReferenceHeight) * _scale) * 0.5f;
}

UiRect UiScaler::VisibleArea() const {
  const glm::vec2 topLeft = WindowToReference({0.0f, 0.0f});
  const glm::vec2 bottomRight = WindowToReference(_windowSize);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

glm::mat4 UiScaler::ReferenceToClip() const {
  // Reference -> window pixels -> clip, written out so the renderer uses exactly the mapping hit tests use.
  glm::mat4 m(1.0f);
  const float sx = 2.0f * _scale / _windowSize.x;
  const float sy = -2.0f * _scale / _windowSize.y;
  m[0][0] = sx;
  m[1][1] = sy;
  m[3][0] = 2.0f * _offset.x / _windowSize.x - 1.0f;
  m[3][1] = 1.0f - 2.0f * _offset.y / _windowSize.y;
  return m;
}

}  // namespace Platform
