// GPU copies of the built-in primitive meshes, uploaded once per context.
#include "platform/backends/sdl/GlMeshLibrary.h"

#include "platform/render/PrimitiveMeshBuilder.h"

#include <cstddef>

namespace Platform::Sdl {

namespace {

// Builds each primitive on the CPU, uploads it into a vertex array of its own with a vertex and an
// index buffer, and draws it by instance count. All the vertex arrays read their per-instance data
// from the one buffer passed to the constructor, so the instances must be in that buffer before
// Draw. That buffer belongs to the caller, and the destructor leaves it alone.
struct InstanceAttribute {
  GLint size;
  std::size_t offset;
};

}  // namespace

void GlMeshLibrary::PointAtInstances(const GlFunctions& gl, GLuint instanceBuffer) {
  // An attribute holds at most four floats, so matrices go in column by column: world's columns
  // start 0, 16, 32 and 48 bytes in.
  constexpr std::size_t Column = sizeof(glm::vec4);
  constexpr std::size_t NormalColumn = sizeof(glm::vec3);
  const InstanceAttribute attributes[] = {
      {4, offsetof(MeshInstance, world)},
      {4, offsetof(MeshInstance, world) + Column},
      {4, offsetof(MeshInstance, world) + 2 * Column},
      {4, offsetof(MeshInstance, world) + 3 * Column},
      {3, offsetof(MeshInstance, normalMatrix)},
      {3, offsetof(MeshInstance, normalMatrix) + NormalColumn},
      {3, offsetof(MeshInstance, normalMatrix) + 2 * NormalColumn},
      {4, offsetof(MeshInstance, colour)},
      {4, offsetof(MeshInstance, base)},  // base and alpha scale side by side
  };
  // VertexAttribPointer captures the buffer bound at the time of the call, and the target vertex
  // array must already be bound.
  gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // Locations 0 and 1 are position and normal; the nine rows take 2 to 10.
  GLuint index = 2;
  for (const InstanceAttribute& attribute : attributes) {
    gl.EnableVertexAttribArray(index);
    gl.VertexAttribPointer(index, attribute.size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                           reinterpret_cast<const void*>(attribute.offset));
    // Advances once per instance instead of once per vertex.
    gl.VertexAttribDivisor(index, 1);
    ++index;
  }
}

GlMeshLibrary::GlMeshLibrary(const GlFunctions& gl, MeshDetail detail, GLuint instanceBuffer)
    : _gl(gl), _detail(detail) {
  // The last attribute reads four floats from base, so alphaScale must follow it without padding.
  static_assert(offsetof(MeshInstance, alphaScale) == offsetof(MeshInstance, base) + sizeof(glm::vec3));
  for (int i = 0; i < Count; ++i) {
    const MeshData data = PrimitiveMeshBuilder::Build(static_cast<PrimitiveMesh>(i), detail);
    Mesh& mesh = _meshes[static_cast<size_t>(i)];
    _gl.GenVertexArrays(1, &mesh.vertexArray);
    _gl.GenBuffers(1, &mesh.vertexBuffer);
    _gl.GenBuffers(1, &mesh.indexBuffer);
    _gl.BindVertexArray(mesh.vertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so Draw needn't bind it again.
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                   data.indices.data(), GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    PointAtInstances(_gl, instanceBuffer);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  }
  // Keeps later index buffer or attribute calls from altering the last mesh.
  _gl.BindVertexArray(0);
}

GlMeshLibrary::~GlMeshLibrary() {
  for (Mesh& mesh : _meshes) {
    _gl.DeleteVertexArrays(1, &mesh.vertexArray);
    _gl.DeleteBuffers(1, &mesh.vertexBuffer);
    _gl.DeleteBuffers(1, &mesh.indexBuffer);
  }
}

void GlMeshLibrary::Draw(PrimitiveMesh primitive, int count) const {
  const Mesh& mesh = _meshes[static_cast<size_t>(primitive)];
  _gl.BindVertexArray(mesh.vertexArray);
  // The null pointer is a byte offset of zero into the bound index buffer.
  _gl.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace Platform::Sdl
