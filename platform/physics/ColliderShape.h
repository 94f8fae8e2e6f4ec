// A collider's volume in world space for one physics step: an oriented box or a sphere, and their overlap test.
#pragma once

#include <glm/glm.hpp>

namespace Platform {

// Boxes are oriented (their own axes, from the transform's rotation); box against box uses the
// separating-axis test, so rotated boxes do not count as touching merely because their bounds do.
// Shear from a non-uniformly scaled, rotated parent is ignored: the box keeps the scaled axis lengths.
class ColliderShape {
 public:
  ColliderShape() = default;
  // `localToWorld` places the collider's object; `center` and `size` / `radius` are in its local space.
  static ColliderShape Box(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);
  // A sphere takes the largest axis scale, as spheres stay round.
  static ColliderShape Sphere(const glm::mat4& localToWorld, const glm::vec3& center, float radius);

  // Touching counts as overlapping.
  bool Overlaps(const ColliderShape& other) const;

 private:
  bool BoxOverlapsBox(const ColliderShape& other) const;
  bool BoxOverlapsSphere(const ColliderShape& sphere) const;

  bool _box = false;
  glm::vec3 _center{0.0f};
  glm::mat3 _axes{1.0f};  // unit axes of a box, as columns
  glm::vec3 _halfExtents{0.0f};
  float _radius = 0.0f;
  float _reach = 0.0f;  // radius of a sphere around the centre that holds the whole shape: a cheap first reject
};

}  // namespace Platform
