// GPU copies of the built-in primitive meshes, uploaded once per context, drawn as runs of instances.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/RenderFrame.h"

#include <array>

namespace Platform::Sdl {

// What one copy of a mesh in an instanced draw carries: its placement and its look, so that copies
// differing in nothing else are one draw call.
struct MeshInstance {
  glm::mat4 world{1.0f};
  glm::mat3 normalMatrix{1.0f};
  glm::vec4 colour{1.0f};  // sRGB, alpha as drawn
  glm::vec3 base{1.0f};    // the colour in linear light, converted here once rather than per pixel
  float alphaScale = 1.0f;
};

class GlMeshLibrary {
 public:
  // Every mesh reads its instances from `instanceBuffer`, from its start (the caller fills it per draw).
  GlMeshLibrary(const GlFunctions& gl, MeshDetail detail, GLuint instanceBuffer);
  ~GlMeshLibrary();
  GlMeshLibrary(const GlMeshLibrary&) = delete;
  GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

  // Binds the mesh's vertex array and draws `count` instances; attribute 0 is position, 1 is normal,
  // 2 to 5 the world matrix, 6 to 8 the normal matrix, 9 the colour, 10 the linear colour and alpha scale.
  void Draw(PrimitiveMesh primitive, int count) const;
  MeshDetail Detail() const { return _detail; }
  // Points attributes 2 to 10 of the bound vertex array at `instanceBuffer`, one MeshInstance a copy.
  static void PointAtInstances(const GlFunctions& gl, GLuint instanceBuffer);

 private:
  struct Mesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  static constexpr int Count = static_cast<int>(PrimitiveMesh::Plane) + 1;

  const GlFunctions& _gl;
  MeshDetail _detail;
  std::array<Mesh, Count> _meshes{};
};

}  // namespace Platform::Sdl
