// Depth-first visit of a scene-object hierarchy, parents before children; a smooth turn towards a point.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"

namespace Tarvello::Utils {

class TransformExtensions {
 public:
  // Calls `callback` for `node`, then walks each child in index order. The children of a node are
  // taken as they are when the walk reaches it, so a callback may attach or detach objects safely.
  static void WalkTrnasformTree(Platform::Transform& node, const std::function<void(Platform::Transform&)>& callback);
  // The rotation that looks from `from` at `to`, world up kept up; `fallback` when the two coincide.
  static glm::quat LookRotation(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback);
  // Turns `node` part of the way to `goal`: the share `rate` per second takes, exponentially, in
  // `deltaTime`, so the turn slows as it closes in and never overshoots.
  static void TurnTowards(Platform::Transform& node, const glm::quat& goal, float rate, float deltaTime);
};

}  // namespace Tarvello::Utils
