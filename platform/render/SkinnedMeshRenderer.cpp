// The bone palette of a skinned mesh.
#include "platform/render/SkinnedMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace Platform {

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> bones,
                                   std::shared_ptr<const std::vector<glm::mat4>> inverseBinds) {
  _bones = std::move(bones);
  _inverseBinds = std::move(inverseBinds);
}

void SkinnedMeshRenderer::FollowSkeleton(const SkinnedMeshRenderer& source) {
  if (!_inverseBinds || !source._inverseBinds) return;
  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0; i < _bones.size(); ++i) {
    const GameObject* bone = _bones[i].Get();
    for (size_t j = 0; bone && j < source._bones.size(); ++j)
      if (const GameObject* other = source._bones[j].Get(); other && other->Name() == bone->Name()) {
        pairs.emplace_back(i, j);
        break;
      }
  }
  // A vertex is first stretched into the source's bind pose, then carried by the source's bone.
  const glm::mat4 stretch = glm::scale(glm::mat4(1.0f), FitStretch(source, pairs));
  auto inverseBinds = std::make_shared<std::vector<glm::mat4>>(*_inverseBinds);
  for (const auto& [mine, theirs] : pairs) {
    _bones[mine] = source._bones[theirs];
    (*inverseBinds)[mine] = (*source._inverseBinds)[theirs] * stretch;
  }
  _inverseBinds = std::move(inverseBinds);
}

glm::vec3 SkinnedMeshRenderer::FitStretch(const SkinnedMeshRenderer& source,
                                          const std::vector<std::pair<size_t, size_t>>& pairs) const {
  // Least squares per axis through the origin: the scale s minimising the sum of (s r - p)^2 over the
  // joints r here and p there. An axis on which every joint lies at zero keeps its size.
  glm::vec3 across(0.0f), own(0.0f);
  for (const auto& [mine, theirs] : pairs) {
    const glm::vec3 r = glm::inverse((*_inverseBinds)[mine])[3];
    const glm::vec3 p = glm::inverse((*source._inverseBinds)[theirs])[3];
    across += r * p;
    own += r * r;
  }
  glm::vec3 stretch(1.0f);
  for (int axis = 0; axis < 3; ++axis)
    if (own[axis] > 1e-8f) stretch[axis] = across[axis] / own[axis];
  return stretch;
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
