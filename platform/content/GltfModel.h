// A glTF 2.0 model (.glb or .gltf) read into the engine's terms: object trees, meshes, skins and clips.
#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshAsset.h"
#include "platform/scene/Template.h"

namespace Platform {

// Coordinates are taken as they are: glTF's +Y up and +Z forward are the game's, so a model made
// facing +Z faces the way an object with no rotation does. Nodes keep their glTF names, so content
// finds sockets ("_socket…") and bones ("TP L Hand") in a model as in a tree written by hand.
// Textures are not read: a material is its base colour (and the vertex colours).
class GltfModel {
 public:
  struct Node {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
  };
  struct Mesh {
    std::shared_ptr<const MeshAsset> data;
    struct PartMaterial {
      std::string name;        // empty when the part has none
      glm::vec4 colour{1.0f};  // sRGB
    };
    std::vector<PartMaterial> materials;  // one per part of data
  };
  struct Skin {
    std::vector<int> joints;  // node indices
    std::vector<glm::mat4> inverseBinds;
  };
  struct Animation {
    std::string name;
    float duration = 0.0f;
    struct Channel {
      int node = -1;
      AnimationClip::Curve curve;  // path left empty: the node says where
    };
    std::vector<Channel> channels;
  };
  // The material a part draws with: content's own one of that name when there is one, so that its
  // stencil operations and surface apply, else a new one of the model's base colour.
  using MaterialLookup = std::function<std::shared_ptr<Material>(const Mesh::PartMaterial&)>;

  // Throws ContentError naming `displayName` (as messages show the file) when the file cannot be read
  // or holds something the engine cannot draw.
  static std::shared_ptr<const GltfModel> Load(const std::filesystem::path& file, std::string displayName);

  const std::string& DisplayName() const { return _displayName; }
  const std::vector<Node>& Nodes() const { return _nodes; }
  // Index of the first node of that name, or -1.
  int FindNode(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  std::vector<std::string> AnimationNames() const;

  // The node and everything under it as a template: mesh nodes carry a MeshRenderer, skinned ones a
  // SkinnedMeshRenderer whose bones are found in each copy. Fails when a skin's bone lies outside it.
  Template NodeTemplate(int node, const MaterialLookup& materials) const;
  // The animation as a clip played by an animator on `root`: each channel's path is its node's path
  // below `root`. Fails when a channel drives a node outside it.
  AnimationClip Clip(const Animation& animation, int root, bool loop) const;
  // The names from `root` (exclusive) down to `node`, '/'-separated; nothing when `node` is not under it.
  std::optional<std::string> PathBelow(int root, int node) const;

 private:
  std::string _displayName;
  std::vector<Node> _nodes;
  std::vector<Mesh> _meshes;
  std::vector<Skin> _skins;
  std::vector<Animation> _animations;
};

}  // namespace Platform
