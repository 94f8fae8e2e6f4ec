// Base of everything drawn on a canvas (images, text): its tint and whether it takes the pointer.
#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace Platform {

class RectTransform;

// A graphic is drawn in, and hit-tested against, the RectTransform of its own object.
class Graphic : public Component {
 public:
  // Straight (not premultiplied) RGBA, 0..1.
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  // A raycast target catches the pointer for the buttons of its object and its ancestors, and
  // blocks whatever lies under it; with this off the graphic is only drawn.
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  RectTransform* GetRectTransform() const;

 protected:
  explicit Graphic(const glm::vec4& color) : _color(color) {}

 private:
  glm::vec4 _color;
  bool _raycastTarget = true;
};

}  // namespace Platform
