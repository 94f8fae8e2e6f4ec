// An axis-aligned rectangle in canvas reference pixels (origin bottom-left, y up).
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace Platform {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  // Any two corners; the result has min <= max (a negative scale flips a rectangle's corners).
  static Rect FromCorners(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so a point on the border of two touching buttons hits the top one.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace Platform
