// The pre-order hierarchy walk.
#include "core/utils/TransformExtensions.h"

#include <cmath>

#include <vector>

namespace Tarvello::Utils {

// Recursion hands each node to the callback before its descendants, and the two rotation helpers
// compute an aim and ease a transform towards it.
void TransformExtensions::WalkTrnasformTree(Platform::Transform& node,
                                            const std::function<void(Platform::Transform&)>& callback) {
  callback(node);
  const std::vector<Platform::Transform*> children = node.Children();
  for (Platform::Transform* child : children) WalkTrnasformTree(*child, callback);
}

glm::quat TransformExtensions::LookRotation(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
  const glm::vec3 aim = to - from;
  // Squared length under 1e-6 means closer than 0.001 units, too short to normalize reliably.
  if (glm::dot(aim, aim) < 1e-6f) return fallback;
  return glm::quatLookAtLH(glm::normalize(aim), glm::vec3(0.0f, 1.0f, 0.0f));
}

void TransformExtensions::TurnTowards(Platform::Transform& node, const glm::quat& goal, float rate, float deltaTime) {
  // Two half-length frames turn as far as one full frame: rate 5 over 0.1 s covers about 39% of
  // the remaining angle.
  node.SetRotation(glm::slerp(node.Rotation(), goal, 1.0f - std::exp(-rate * deltaTime)));
}

}  // namespace Tarvello::Utils
