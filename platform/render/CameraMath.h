// View and projection matrices for a FrameCamera in the left-handed, Y-up world, plus screen-to-world rays.
#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>

namespace Platform {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class CameraMath {
 public:
  // World to view: the camera sits at the origin looking down +Z with +X to the right and +Y up.
  static glm::mat4 View(const FrameCamera& camera);
  // View to clip with depth in -1..1 (GL convention); `aspect` is width / height.
  static glm::mat4 Projection(const FrameCamera& camera, float aspect);
  static glm::mat4 ViewProjection(const FrameCamera& camera, float aspect) {
    return Projection(camera, aspect) * View(camera);
  }
  // A point given in viewport pixels (origin top-left, y down) to a world ray from the near plane.
  static Ray ScreenPointToRay(const FrameCamera& camera, glm::vec2 pixel, glm::vec2 viewportSize);
  // World point to viewport pixels (origin top-left); z is the distance along the view axis,
  // negative when the point is behind the camera.
  static glm::vec3 WorldToScreenPoint(const FrameCamera& camera, glm::vec3 world, glm::vec2 viewportSize);
};

}  // namespace Platform
