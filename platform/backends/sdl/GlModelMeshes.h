// GPU copies of the meshes read from model files, uploaded the first time a frame draws each one.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/render/MeshAsset.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Platform::Sdl {

class GlModelMeshes {
 public:
  // Meshes read their instances from `instanceBuffer`, laid out as GlMeshLibrary's are.
  GlModelMeshes(const GlFunctions& gl, GLuint instanceBuffer) : _gl(gl), _instanceBuffer(instanceBuffer) {}
  ~GlModelMeshes();
  GlModelMeshes(const GlModelMeshes&) = delete;
  GlModelMeshes& operator=(const GlModelMeshes&) = delete;

  // Binds the mesh's vertex array and draws `count` instances of one part. Attributes 0 to 10 are as
  // GlMeshLibrary's; 11 is the vertex colour, 12 and 13 the skin's joints and weights (white and
  // one full bone when the mesh has none).
  void Draw(const std::shared_ptr<const MeshAsset>& mesh, std::uint32_t part, int count);

 private:
  struct Uploaded {
    std::weak_ptr<const MeshAsset> source;  // a freed mesh's address may be reused by a new one
    GLuint vertexArray = 0;
    GLuint buffers[6] = {};  // positions, normals, colours, joints, weights, indices
  };
  // An attribute a mesh may lack, and the constant it reads then.
  struct OptionalAttribute {
    GLuint index;
    glm::vec4 absent;
  };
  static constexpr OptionalAttribute Colour{11, glm::vec4(1.0f)};
  static constexpr OptionalAttribute Joints{12, glm::vec4(0.0f)};
  static constexpr OptionalAttribute Weights{13, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)};

  const Uploaded& Upload(const std::shared_ptr<const MeshAsset>& mesh);
  // Which arrays a mesh has is its vertex array's; a constant attribute value is the context's, so
  // another mesh's would otherwise stay in force. Each constant is set only when it is not held already.
  void HoldConstant(const OptionalAttribute& attribute, bool fromArray);
  void Release(Uploaded& uploaded);

  const GlFunctions& _gl;
  GLuint _instanceBuffer;
  std::map<const MeshAsset*, Uploaded> _uploaded;
  std::array<std::optional<glm::vec4>, 3> _constants;  // attributes 11 to 13: the constant each holds, if known
};

}  // namespace Platform::Sdl
