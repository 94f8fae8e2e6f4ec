// GPU copies of the built-in primitive meshes, uploaded once per context.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/RenderFrame.h"

#include <array>

namespace Platform::Sdl {

class GlMeshLibrary {
 public:
  explicit GlMeshLibrary(const GlFunctions& gl, MeshDetail detail = {});
  ~GlMeshLibrary();
  GlMeshLibrary(const GlMeshLibrary&) = delete;
  GlMeshLibrary& operator=(const GlMeshLibrary&) = delete;

  // Binds the mesh's vertex array and issues the draw; attribute 0 is position, 1 is normal.
  void Draw(PrimitiveMesh primitive) const;
  MeshDetail Detail() const { return _detail; }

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
