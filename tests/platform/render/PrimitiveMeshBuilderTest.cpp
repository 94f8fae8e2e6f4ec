// Built-in meshes: documented sizes, unit normals, and every face wound to point out of the solid.
#include "platform/render/PrimitiveMeshBuilder.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

struct Shape {
  PrimitiveMesh primitive;
  const char* name;
};
const Shape Shapes[] = {{PrimitiveMesh::Box, "box"},           {PrimitiveMesh::Sphere, "sphere"},
                        {PrimitiveMesh::Cylinder, "cylinder"}, {PrimitiveMesh::Capsule, "capsule"},
                        {PrimitiveMesh::Cone, "cone"},         {PrimitiveMesh::Plane, "plane"}};
// The default cut, the software renderer's coarser one, and counts the builder has to round up.
const MeshDetail Details[] = {MeshDetail{}, CoarseMeshDetail, MeshDetail{7, 5}};

// Every shape at every detail, with a name for the failure message.
template <class Check>
void ForEachMesh(Check check) {
  for (const MeshDetail& detail : Details)
    for (const Shape& shape : Shapes) {
      SCOPED_TRACE(testing::Message() << shape.name << " at " << detail.around << " x " << detail.rings);
      check(shape, PrimitiveMeshBuilder::Build(shape.primitive, detail));
    }
}

TEST(PrimitiveMeshTest, BoundsMatchTheDocumentedSizes) {
  ForEachMesh([](const Shape& shape, const MeshData& mesh) {
    ASSERT_FALSE(mesh.vertices.empty()) << shape.name;
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    const glm::vec3 half = PrimitiveMeshBuilder::HalfExtents(shape.primitive);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis], half[axis], 1e-4f) << shape.name << " axis " << axis;
      EXPECT_NEAR(lo[axis], -half[axis], 1e-4f) << shape.name << " axis " << axis;
    }
  });
}

TEST(PrimitiveMeshTest, FacesPointOutwardWithUnitNormals) {
  ForEachMesh([](const Shape& shape, const MeshData& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << shape.name;
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << shape.name;
    int inward = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size()) << shape.name;
      const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
      const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
      const glm::vec3 face = glm::cross(b - a, c - a);
      // All the solids are convex around the origin, so "out" is away from it; the plane faces +Y.
      const glm::vec3 out = shape.primitive == PrimitiveMesh::Plane ? glm::vec3(0, 1, 0) : (a + b + c) / 3.0f;
      if (glm::dot(face, out) <= 0.0f) ++inward;
      // Smooth normals agree with the face they belong to.
      EXPECT_GT(glm::dot(face, mesh.vertices[mesh.indices[i]].normal), 0.0f) << shape.name;
    }
    EXPECT_EQ(inward, 0) << shape.name;
  });
}

TEST(PrimitiveMeshTest, ClosedSolidsHaveNoHoles) {
  // Summing face area vectors over a closed surface gives zero; a missing cap or strip does not.
  ForEachMesh([](const Shape& shape, const MeshData& mesh) {
    if (shape.primitive == PrimitiveMesh::Plane) return;
    glm::vec3 sum(0.0f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
      sum +=
          glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a, mesh.vertices[mesh.indices[i + 2]].position - a);
    }
    EXPECT_LT(glm::length(sum), 1e-3f) << shape.name;
  });
}

}  // namespace
}  // namespace Platform
