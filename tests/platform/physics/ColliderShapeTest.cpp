// Overlap of world-space collider shapes: spheres, oriented boxes, rotation and scale, just touching and just apart.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::ColliderShape;

// Shapes are posed in world space and tested in pairs from one table, each pair in both orders.
// Pose builds the matrix, and UnitBox and Ball wrap it for the common shapes, so that most rows
// differ only in position, turn or scale. Touching counts as overlapping, and many rows sit a few
// hundredths to either side of the limit.
glm::mat4 Pose(const glm::vec3& position, float yawDegrees = 0.0f, const glm::vec3& scale = glm::vec3(1.0f)) {
  const glm::mat4 m =
      glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Platform::Transform::FromEuler({0, yawDegrees, 0}));
  // glm::scale multiplies on the right, so a point is scaled along the shape's own axes first,
  // then turned, then moved.
  return glm::scale(m, scale);
}

// The last argument is the full edge length, so the faces lie 0.5 from the centre.
ColliderShape UnitBox(const glm::mat4& pose) { return ColliderShape::Box(pose, glm::vec3(0.0f), glm::vec3(1.0f)); }
ColliderShape Ball(const glm::vec3& at, float radius) {
  return ColliderShape::Sphere(Pose(at), glm::vec3(0.0f), radius);
}

TEST(ColliderShape, OverlapCases) {
  struct Case {
    std::string what;
    ColliderShape a;
    ColliderShape b;
    bool overlaps;
  };
  const glm::mat4 origin = Pose({0, 0, 0});
  // Distances behind the rows: a box corner at (0.5, 0.5) is 0.42 from a ball at (0.8, 0.8) but
  // 0.57 from one at (0.9, 0.9), against a radius of 0.5. Turned by 45 degrees, a unit box reaches
  // 0.707 along X, so two of them meet at 1.414 and a turned and a plain one at 1.207.
  const std::vector<Case> cases = {
      {"spheres just touching", Ball({0, 0, 0}, 1.0f), Ball({2, 0, 0}, 1.0f), true},
      {"spheres just apart", Ball({0, 0, 0}, 1.0f), Ball({2.01f, 0, 0}, 1.0f), false},
      {"sphere radius takes the largest scale", ColliderShape::Sphere(Pose({0, 0, 0}, 0, {1, 2, 1}), {}, 0.5f),
       Ball({1.95f, 0, 0}, 1.0f), true},
      {"sphere centre is placed by the transform", ColliderShape::Sphere(Pose({5, 0, 0}), {0, 0, 1}, 0.5f),
       Ball({5, 0, 1.4f}, 0.1f), true},
      {"sphere near a box corner", UnitBox(origin), Ball({0.8f, 0.8f, 0}, 0.5f), true},
      {"sphere off a box corner", UnitBox(origin), Ball({0.9f, 0.9f, 0}, 0.5f), false},
      {"sphere beside an unturned box", UnitBox(origin), Ball({0.6f, 0, 0}, 0.05f), false},
      {"turned box reaches the same sphere with its edge", UnitBox(Pose({0, 0, 0}, 45)), Ball({0.6f, 0, 0}, 0.05f),
       true},
      {"scaled box reaches far", UnitBox(Pose({0, 0, 0}, 0, {4, 1, 1})), Ball({1.9f, 0, 0}, 0.05f), true},
      {"boxes face to face", UnitBox(origin), UnitBox(Pose({1.0f, 0, 0})), true},
      {"boxes apart", UnitBox(origin), UnitBox(Pose({1.05f, 0, 0})), false},
      {"turned boxes corner to corner, apart", UnitBox(Pose({0, 0, 0}, 45)), UnitBox(Pose({1.45f, 0, 0}, 45)), false},
      {"turned boxes corner into corner", UnitBox(Pose({0, 0, 0}, 45)), UnitBox(Pose({1.35f, 0, 0}, 45)), true},
      {"turned box into a plain one", UnitBox(Pose({0, 0, 0}, 45)), UnitBox(Pose({1.15f, 0, 0})), true},
      // Inside each other's bounds but not touching: the long box runs along (1, 0, -1).
      {"diagonal bar and a box by its side", ColliderShape::Box(Pose({0, 0, 0}, 45), {}, {4.0f, 0.2f, 0.2f}),
       ColliderShape::Box(Pose({1.2f, 0, 1.2f}), {}, {0.2f, 0.2f, 0.2f}), false},
      {"diagonal bar and a box on it", ColliderShape::Box(Pose({0, 0, 0}, 45), {}, {4.0f, 0.2f, 0.2f}),
       ColliderShape::Box(Pose({1.2f, 0, -1.2f}), {}, {0.2f, 0.2f, 0.2f}), true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.a.Overlaps(k.b), k.overlaps) << k.what;
    // The swap catches an answer that depends on which shape is asked, such as sphere against box
    // versus box against sphere.
    EXPECT_EQ(k.b.Overlaps(k.a), k.overlaps) << k.what << " (swapped)";
  }
}

}  // namespace
