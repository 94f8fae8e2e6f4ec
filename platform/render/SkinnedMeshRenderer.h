// Draws a character's skinned mesh; a kind of its own so the game can tell character bodies from props.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Platform {

// With a skinned model mesh and its bones, each vertex follows up to four bones; without them it draws
// rigidly with its object, as a MeshRenderer does.
class SkinnedMeshRenderer : public Renderer {
 public:
  // The most bones one skin may have: the GPU's palette holds this many.
  static constexpr int MaxBones = 64;

  // `inverseBinds[i]` takes the mesh's bind pose into bone i's space.
  void SetBones(std::vector<Ref<GameObject>> bones, std::shared_ptr<const std::vector<glm::mat4>> inverseBinds);
  const std::vector<Ref<GameObject>>& Bones() const { return _bones; }
  // Moves this skin with the bones of `source` that bear its bones' names, stretched along each axis
  // by the scale that best carries this skin's bind pose onto the source's: a mesh made on one build
  // of a skeleton then follows, and takes the proportions of, another build of it exactly. Bones the
  // source lacks keep their own.
  void FollowSkeleton(const SkinnedMeshRenderer& source);
  bool IsSkinned() const { return ModelMesh() && ModelMesh()->Skinned() && !_bones.empty(); }

  // This frame's bone matrices in the space of the renderer's object: bone world × inverse bind, seen
  // from the object. A destroyed bone holds still at the bind pose.
  std::vector<glm::mat4> BonePalette() const;

 private:
  // Per axis, the scale that best maps this skin's joints onto the matched joints of the source,
  // which (bone index here, there) pairs.
  glm::vec3 FitStretch(const SkinnedMeshRenderer& source, const std::vector<std::pair<size_t, size_t>>& pairs) const;

  std::vector<Ref<GameObject>> _bones;
  std::shared_ptr<const std::vector<glm::mat4>> _inverseBinds;
};

}  // namespace Platform
