// The bone palette of a skinned mesh.
#include "platform/render/SkinnedMeshRenderer.h"

namespace Platform {

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> bones,
                                   std::shared_ptr<const std::vector<glm::mat4>> inverseBinds) {
  _bones = std::move(bones);
  _inverseBinds = std::move(inverseBinds);
}

std::vector<glm::mat4> SkinnedMeshRenderer::BonePalette() const {
  const glm::mat4 fromWorld = glm::inverse(GetTransform().LocalToWorldMatrix());
  std::vector<glm::mat4> palette(_bones.size(), glm::mat4(1.0f));
  for (size_t i = 0; i < _bones.size(); ++i)
    if (GameObject* bone = _bones[i].Get())
      palette[i] = fromWorld * bone->GetTransform().LocalToWorldMatrix() * (*_inverseBinds)[i];
  return palette;
}

}  // namespace Platform
