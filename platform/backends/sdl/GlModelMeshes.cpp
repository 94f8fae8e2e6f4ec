// Model meshes on the GPU: one buffer per attribute, drawn by parts.
#include "platform/backends/sdl/GlModelMeshes.h"

#include "platform/backends/sdl/GlMeshLibrary.h"

#include <cstddef>
#include <vector>

namespace Platform::Sdl {

namespace {

enum Buffer { Positions, Normals, Colours, Joints, Weights, Indices };

template <class T>
void UploadArray(const GlFunctions& gl, GLuint buffer, GLenum target, const std::vector<T>& data) {
  gl.BindBuffer(target, buffer);
  gl.BufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

// A vertex attribute from a buffer of `size` floats a vertex, or a constant when the mesh has none.
void Attribute(const GlFunctions& gl, GLuint index, GLuint buffer, GLint size, bool present, glm::vec4 absent) {
  if (!present) {
    gl.VertexAttrib4f(index, absent.x, absent.y, absent.z, absent.w);
    return;
  }
  gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
  gl.EnableVertexAttribArray(index);
  gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

GlModelMeshes::~GlModelMeshes() {
  for (auto& [key, uploaded] : _uploaded) Release(uploaded);
}

void GlModelMeshes::Release(Uploaded& uploaded) {
  _gl.DeleteVertexArrays(1, &uploaded.vertexArray);
  _gl.DeleteBuffers(6, uploaded.buffers);
}

const GlModelMeshes::Uploaded& GlModelMeshes::Upload(const std::shared_ptr<const MeshAsset>& mesh) {
  auto it = _uploaded.find(mesh.get());
  if (it != _uploaded.end() && it->second.source.lock() == mesh) return it->second;
  if (it != _uploaded.end()) {
    Release(it->second);
    _uploaded.erase(it);
  }
  Uploaded uploaded;
  uploaded.source = mesh;
  _gl.GenVertexArrays(1, &uploaded.vertexArray);
  _gl.GenBuffers(6, uploaded.buffers);
  _gl.BindVertexArray(uploaded.vertexArray);
  UploadArray(_gl, uploaded.buffers[Positions], GL_ARRAY_BUFFER, mesh->positions);
  UploadArray(_gl, uploaded.buffers[Normals], GL_ARRAY_BUFFER, mesh->normals);
  UploadArray(_gl, uploaded.buffers[Colours], GL_ARRAY_BUFFER, mesh->colours);
  UploadArray(_gl, uploaded.buffers[Joints], GL_ARRAY_BUFFER, mesh->joints);
  UploadArray(_gl, uploaded.buffers[Weights], GL_ARRAY_BUFFER, mesh->weights);
  UploadArray(_gl, uploaded.buffers[Indices], GL_ELEMENT_ARRAY_BUFFER, mesh->indices);
  Attribute(_gl, 0, uploaded.buffers[Positions], 3, true, {});
  Attribute(_gl, 1, uploaded.buffers[Normals], 3, true, {});
  GlMeshLibrary::PointAtInstances(_gl, _instanceBuffer);
  _gl.BindVertexArray(0);
  return _uploaded.emplace(mesh.get(), uploaded).first->second;
}

void GlModelMeshes::Draw(const std::shared_ptr<const MeshAsset>& mesh, std::uint32_t part, int count) {
  if (part >= mesh->parts.size()) return;
  const Uploaded& uploaded = Upload(mesh);
  _gl.BindVertexArray(uploaded.vertexArray);
  // The optional attributes are set per draw: a constant attribute value belongs to the context, not
  // to the vertex array, so another mesh's constant would otherwise stay in force.
  const bool coloured = !mesh->colours.empty();
  const bool skinned = mesh->Skinned();
  Attribute(_gl, 11, uploaded.buffers[Colours], 4, coloured, glm::vec4(1.0f));
  Attribute(_gl, 12, uploaded.buffers[Joints], 4, skinned, glm::vec4(0.0f));
  Attribute(_gl, 13, uploaded.buffers[Weights], 4, skinned, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  const MeshAsset::Part& range = mesh->parts[part];
  _gl.DrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t)), count);
}

}  // namespace Platform::Sdl
