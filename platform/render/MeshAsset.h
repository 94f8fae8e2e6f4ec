// A mesh read from a model file: vertices with optional colours and skin weights, in one part per material.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace Platform {

// Plain data, shared by every renderer that draws it and never changed once loaded. Positions and
// normals are in the mesh node's space; a skinned mesh's are in its bind pose.
struct MeshAsset {
  // A run of triangles (three indices each) drawn with one material slot.
  struct Part {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> colours;  // linear; empty: every vertex white
  std::vector<glm::vec4> joints;   // skinned only: up to four indices into the skin's bones
  std::vector<glm::vec4> weights;  // skinned only: the four joints' shares, summing to 1
  std::vector<std::uint32_t> indices;
  std::vector<Part> parts;
  glm::vec3 boundsMin{0.0f};
  glm::vec3 boundsMax{0.0f};

  bool Skinned() const { return !weights.empty(); }
  // Where a skinned vertex lands for a bone palette (bone world × inverse bind, in the mesh's space):
  // the answer the GPU's skinning must agree with.
  glm::vec3 SkinnedPosition(std::size_t vertex, std::span<const glm::mat4> palette) const;
};

}  // namespace Platform
