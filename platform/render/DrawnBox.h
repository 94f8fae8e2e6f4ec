// The world-space box around what an object tree draws, and whether a camera shows it.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "platform/render/RenderFrame.h"
#include "platform/scene/GameObject.h"

namespace Platform {

struct DrawnBox {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  // Every active, enabled renderer under `root`, a model mesh by its bounds, a primitive by its shape's
  // extents sized and shifted as it draws (a plane is flat). A skinned mesh counts in its bind pose.
  // None when nothing draws.
  static std::optional<DrawnBox> Of(const GameObject& root);

  // The eight corners of the box from `low` to `high`.
  static std::array<glm::vec3, 8> CornersOf(const glm::vec3& low, const glm::vec3& high) {
    return {glm::vec3{low.x, low.y, low.z},   glm::vec3{high.x, low.y, low.z},  glm::vec3{low.x, high.y, low.z},
            glm::vec3{high.x, high.y, low.z}, glm::vec3{low.x, low.y, high.z},  glm::vec3{high.x, low.y, high.z},
            glm::vec3{low.x, high.y, high.z}, glm::vec3{high.x, high.y, high.z}};
  }
  std::array<glm::vec3, 8> Corners() const { return CornersOf(min, max); }

  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  // The camera shows the body: the box's centre is inside its picture of `aspect` (width / height), or
  // the body fills the middle of the picture (a car seen close up, say).
  bool InView(const FrameCamera& camera, float aspect) const;
  // The ray from `origin` along `direction` meets the box in front of the origin.
  bool Hit(const glm::vec3& origin, const glm::vec3& direction) const;
};

}  // namespace Platform
