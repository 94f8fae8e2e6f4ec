// CPU skinning of one vertex.
#include "platform/render/MeshAsset.h"

namespace Platform {

// Moves the vertex by up to four bones and blends the results by weight; without weights the
// stored position comes back unchanged.
glm::vec3 MeshAsset::SkinnedPosition(std::size_t vertex, std::span<const glm::mat4> palette) const {
  const glm::vec4 p(positions[vertex], 1.0f);
  if (!Skinned()) return positions[vertex];
  glm::vec4 sum(0.0f);
  for (int i = 0; i < 4; ++i) {
    const auto bone = static_cast<std::size_t>(joints[vertex][i]);
    // The bound check keeps the palette read inside its span.
    if (weights[vertex][i] > 0.0f && bone < palette.size()) sum += weights[vertex][i] * (palette[bone] * p);
  }
  return glm::vec3(sum);
}

}  // namespace Platform
