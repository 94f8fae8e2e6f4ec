// Base of the mesh renderers: the mesh to draw, its materials (shared or own copies) and shadow switches.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Component.h"

namespace Platform {

// Drawn while active and enabled. Materials are shared by default: changing one that two renderers hold
// changes both. Asking for a renderer's own material copies it for that renderer alone, once; from then
// on its shared list holds the copy, until new shared materials are set.
class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  PrimitiveMesh Mesh() const { return _mesh; }
  void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
  // Scale of the unit mesh and its shift from the object's origin, in local space.
  const glm::vec3& MeshSize() const { return _meshSize; }
  void SetMeshSize(const glm::vec3& size) { _meshSize = size; }
  const glm::vec3& MeshOffset() const { return _meshOffset; }
  void SetMeshOffset(const glm::vec3& offset) { _meshOffset = offset; }
  // A mesh from a model file, drawn in place of the primitive (size and offset then do not apply);
  // material slot i draws the mesh's part i.
  const std::shared_ptr<const MeshAsset>& ModelMesh() const { return _modelMesh; }
  void SetModelMesh(std::shared_ptr<const MeshAsset> mesh) { _modelMesh = std::move(mesh); }

  const MaterialList& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(MaterialList materials);
  // The first slot (null when there is none); setting it replaces the first slot.
  std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copies of every slot, made on first access.
  const MaterialList& Materials();
  // This renderer's own copy of the first slot (null when there is none).
  std::shared_ptr<Material> GetMaterialInstance();

  bool CastShadows() const { return _castShadows; }
  void SetCastShadows(bool cast) { _castShadows = cast; }
  bool ReceiveShadows() const { return _receiveShadows; }
  void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

 protected:
  Renderer() = default;

 private:
  void MakeOwn(size_t slot);

  PrimitiveMesh _mesh = PrimitiveMesh::Box;
  glm::vec3 _meshSize{1.0f};
  glm::vec3 _meshOffset{0.0f};
  std::shared_ptr<const MeshAsset> _modelMesh;
  MaterialList _materials;
  std::vector<bool> _own;  // by slot: the material is this renderer's copy
  bool _castShadows = true;
  bool _receiveShadows = true;
};

}  // namespace Platform
