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

// Sizes are listed beside Primitive. Every triangle (a, b, c) has cross(b - a, c - a) pointing out of
// the solid; in the left-handed world that means outward faces wind clockwise on screen.
class PrimitiveMesh {
 public:
  static MeshData Build(Primitive primitive);
  // Half size of the local bounding box, for shadow fitting and culling.
  static glm::vec3 HalfExtents(Primitive primitive);
};

}  // namespace Platform
