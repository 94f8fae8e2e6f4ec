// Model meshes on the GPU: one buffer per attribute, drawn by parts.
#include "platform/backends/sdl/GlModelMeshes.h"

#include "platform/backends/sdl/GlMeshLibrary.h"

#include <cstddef>
#include <vector>

namespace Platform::Sdl {

namespace {

// Keeps a GPU copy of each model mesh, made when it is first drawn, and draws one part of it per
// call. Draw has Upload find or build the mesh's vertex array, then HoldConstant settles the
// attributes the mesh lacks, then the instanced draw follows. The caller fills the shared instance
// buffer and puts a program in use beforehand. These values index Uploaded::buffers, so they must
// match its six slots.
enum Buffer { Positions, Normals, ColourBuffer, JointBuffer, WeightBuffer, Indices };

template <class T>
void UploadArray(const GlFunctions& gl, GLuint buffer, GLenum target, const std::vector<T>& data) {
  gl.BindBuffer(target, buffer);
  gl.BufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

void ArrayAttribute(const GlFunctions& gl, GLuint index, GLuint buffer, GLint size) {
  // VertexAttribPointer records whichever buffer is bound here, so this bind must come first.
  gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
  gl.EnableVertexAttribArray(index);
  gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, 0, nullptr);
}

}  // namespace

GlModelMeshes::~GlModelMeshes() {
  // Deletes through the `_gl` reference, so the function table and its context must outlive this
  // object.
  for (auto& [key, uploaded] : _uploaded) Release(uploaded);
}

void GlModelMeshes::Release(Uploaded& uploaded) {
  _gl.DeleteVertexArrays(1, &uploaded.vertexArray);
  _gl.DeleteBuffers(6, uploaded.buffers);
}

const GlModelMeshes::Uploaded& GlModelMeshes::Upload(const std::shared_ptr<const MeshAsset>& mesh) {
  auto it = _uploaded.find(mesh.get());
  // An expired source locks to null and never equals the live mesh, so a stale entry is rebuilt
  // below.
  if (it != _uploaded.end() && it->second.source.lock() == mesh) return it->second;
  if (it != _uploaded.end()) {
    Release(it->second);
    _uploaded.erase(it);
  }
  Uploaded uploaded;
  uploaded.source = mesh;
  _gl.GenVertexArrays(1, &uploaded.vertexArray);
  _gl.GenBuffers(6, uploaded.buffers);
  // Bound before the uploads because the vertex array records the element buffer binding:
  // uploading the indices also attaches them.
  _gl.BindVertexArray(uploaded.vertexArray);
  UploadArray(_gl, uploaded.buffers[Positions], GL_ARRAY_BUFFER, mesh->positions);
  UploadArray(_gl, uploaded.buffers[Normals], GL_ARRAY_BUFFER, mesh->normals);
  UploadArray(_gl, uploaded.buffers[ColourBuffer], GL_ARRAY_BUFFER, mesh->colours);
  UploadArray(_gl, uploaded.buffers[JointBuffer], GL_ARRAY_BUFFER, mesh->joints);
  UploadArray(_gl, uploaded.buffers[WeightBuffer], GL_ARRAY_BUFFER, mesh->weights);
  UploadArray(_gl, uploaded.buffers[Indices], GL_ELEMENT_ARRAY_BUFFER, mesh->indices);
  ArrayAttribute(_gl, 0, uploaded.buffers[Positions], 3);
  ArrayAttribute(_gl, 1, uploaded.buffers[Normals], 3);
  // Left disabled when empty, so the shader reads the context's constant; Draw must test the same
  // condition.
  if (!mesh->colours.empty()) ArrayAttribute(_gl, Colour.index, uploaded.buffers[ColourBuffer], 4);
  if (mesh->Skinned()) {
    ArrayAttribute(_gl, Joints.index, uploaded.buffers[JointBuffer], 4);
    ArrayAttribute(_gl, Weights.index, uploaded.buffers[WeightBuffer], 4);
  }
  GlMeshLibrary::PointAtInstances(_gl, _instanceBuffer);
  _gl.BindVertexArray(0);
  return _uploaded.emplace(mesh.get(), uploaded).first->second;
}

void GlModelMeshes::Draw(const std::shared_ptr<const MeshAsset>& mesh, std::uint32_t part, int count) {
  if (part >= mesh->parts.size()) return;
  const Uploaded& uploaded = Upload(mesh);
  _gl.BindVertexArray(uploaded.vertexArray);
  const bool coloured = !mesh->colours.empty();
  const bool skinned = mesh->Skinned();
  HoldConstant(Colour, coloured);
  HoldConstant(Joints, skinned);
  HoldConstant(Weights, skinned);
  const MeshAsset::Part& range = mesh->parts[part];
  // The offset is in bytes: a firstIndex of 300 starts at byte 1200.
  _gl.DrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t)), count);
}

void GlModelMeshes::HoldConstant(const OptionalAttribute& attribute, bool fromArray) {
  // Attributes 11 to 13 map to slots 0 to 2.
  std::optional<glm::vec4>& held = _constants[attribute.index - Colour.index];
  // After a draw that read the attribute from an array, older GL leaves its constant undefined.
  if (fromArray) {
    held.reset();
    return;
  }
  // An empty slot equals no value, so an unknown constant is set again.
  if (held == attribute.absent) return;
  _gl.VertexAttrib4f(attribute.index, attribute.absent.x, attribute.absent.y, attribute.absent.z, attribute.absent.w);
  held = attribute.absent;
}

}  // namespace Platform::Sdl
