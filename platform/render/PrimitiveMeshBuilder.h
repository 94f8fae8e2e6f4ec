// Vertex and index data for the built-in primitives, generated in code with outward normals.
#pragma once

#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

// How finely round shapes are cut. The default is smooth at phone sizes; vertex work is CPU work on a
// software renderer, so a scene drawn there at a reduced scale takes the coarser one.
struct MeshDetail {
  int around = 32;  // segments around the axis (rounded up to a multiple of four)
  int rings = 16;   // segments pole to pole on spheres and capsule ends (rounded up to even)
};
inline constexpr MeshDetail CoarseMeshDetail{24, 12};

// Every shape fills the cube from -0.5 to 0.5 on each axis (the plane has no height):
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1 (Y), capped
//   Capsule   diameter 1, height 1 (Y); each round end takes a quarter of the height, so the ends are
//             round when the mesh is sized twice as tall as it is wide
//   Cone      base diameter 1 at y = -0.5, tip at y = +0.5
//   Plane     1 x 1 on XZ, facing +Y
// Every triangle (a, b, c) has cross(b - a, c - a) pointing out of
// the solid; in the left-handed world that means outward faces wind clockwise on screen.
class PrimitiveMeshBuilder {
 public:
  static MeshData Build(PrimitiveMesh primitive, MeshDetail detail = {});
  // Half size of the local bounding box, for shadow fitting and culling.
  static glm::vec3 HalfExtents(PrimitiveMesh primitive);
};

}  // namespace Platform
