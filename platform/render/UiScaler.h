// Maps between window pixels and the 1080 x 1920 reference pixels that UI is laid out and hit-tested in.
#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>

namespace Platform {

// The whole reference screen always fits: the scale is the smaller of width / 1080 and height / 1920
// and the reference screen is centred. The spare band on the longer axis is still reference space
// (x < 0 or x > 1080 on a wide window, y < 0 or y > 1920 on a tall one), so UI anchored to a real
// edge uses VisibleArea() instead of the fixed 0..1080 / 0..1920 bounds.
//
// Give it the window size in the same units as the points you convert: SDL's logical window size
// for mouse and touch positions, the drawable size for pixels the renderer writes. Both give the
// same reference point for the same spot because the scale is proportional.
class UiScaler {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;

  explicit UiScaler(glm::vec2 windowSize);

  glm::vec2 WindowSize() const { return _windowSize; }
  // Window pixels per reference pixel.
  float Scale() const { return _scale; }
  glm::vec2 WindowToReference(glm::vec2 windowPoint) const { return (windowPoint - _offset) / _scale; }
  glm::vec2 ReferenceToWindow(glm::vec2 referencePoint) const { return referencePoint * _scale + _offset; }
  // The part of reference space the window shows, at least 0,0 .. 1080,1920.
  UiRect VisibleArea() const;
  // Reference pixels (y down) to GL clip space (y up) for this window.
  glm::mat4 ReferenceToClip() const;

 private:
  glm::vec2 _windowSize;
  float _scale = 1.0f;
  glm::vec2 _offset{0.0f};  // window position of the reference origin
};

}  // namespace Platform
