// Overlap tests between oriented boxes and spheres.
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// Keeps near-parallel edge pairs from producing a zero separating axis that would always "separate".
constexpr float ParallelEpsilon = 1e-6f;
}  // namespace

// Splits each of the matrix's first three columns into direction and length: the direction becomes
// a box axis, the length scales the size. A size of 2 on an axis scaled by 3 gives a half extent
// of 3.
ColliderShape ColliderShape::Box(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size) {
  ColliderShape shape;
  shape._box = true;
  shape._center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis(localToWorld[i]);
    const float length = glm::length(axis);
    // An axis scaled to zero has no direction, so a unit axis stands in and avoids dividing by
    // zero; its half extent is still 0, which leaves a flat box.
    shape._axes[i] = length > 0.0f ? axis / length : glm::vec3(i == 0, i == 1, i == 2);
    shape._halfExtents[i] = std::abs(size[i]) * 0.5f * length;
  }
  shape._reach = glm::length(shape._halfExtents);
  return shape;
}

ColliderShape ColliderShape::Sphere(const glm::mat4& localToWorld, const glm::vec3& center, float radius) {
  ColliderShape shape;
  shape._center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
  float scale = 0.0f;
  for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(glm::vec3(localToWorld[i])));
  shape._radius = std::abs(radius) * scale;
  shape._reach = shape._radius;
  return shape;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  // Most pairs are far apart: their enclosing spheres settle it (and settle sphere against sphere).
  const glm::vec3 d = other._center - _center;
  const float reach = _reach + other._reach;
  if (glm::dot(d, d) > reach * reach) return false;
  if (_box && other._box) return BoxOverlapsBox(other);
  if (_box) return BoxOverlapsSphere(other);
  if (other._box) return other.BoxOverlapsSphere(*this);
  return true;
}

bool ColliderShape::BoxOverlapsSphere(const ColliderShape& sphere) const {
  // The point of the box nearest to the sphere's centre, found along each box axis.
  const glm::vec3 d = sphere._center - _center;
  // Clamping keeps the point within the box: with a half extent of 2 and the sphere's centre 5
  // along that axis, it stops at 2 and the gap is 3. A centre inside the box leaves no gap, so
  // even radius 0 overlaps.
  glm::vec3 nearest = _center;
  for (int i = 0; i < 3; ++i)
    nearest += std::clamp(glm::dot(d, _axes[i]), -_halfExtents[i], _halfExtents[i]) * _axes[i];
  const glm::vec3 gap = sphere._center - nearest;
  return glm::dot(gap, gap) <= sphere._radius * sphere._radius;
}

bool ColliderShape::BoxOverlapsBox(const ColliderShape& b) const {
  // Separating-axis test over the 15 candidate axes, in this box's frame.
  const ColliderShape& a = *this;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Entry [i][j] is the cosine between this box's axis i and the other's axis j, which carries
      // extents from one frame to the other.
      r[i][j] = glm::dot(a._axes[i], b._axes[j]);
      absR[i][j] = std::abs(r[i][j]) + ParallelEpsilon;
    }
  const glm::vec3 d = b._center - a._center;
  const glm::vec3 t(glm::dot(d, a._axes[0]), glm::dot(d, a._axes[1]), glm::dot(d, a._axes[2]));
  const glm::vec3& ea = a._halfExtents;
  const glm::vec3& eb = b._halfExtents;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  // Cross products of edge pairs stay unnormalised: their length scales the distance and both
  // radii alike, so the comparison still holds. For i = j = 0 the axis is (0, -r[2][0], r[1][0]).
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace Platform
