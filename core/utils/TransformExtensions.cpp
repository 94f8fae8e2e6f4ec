// The pre-order hierarchy walk.
#include "core/utils/TransformExtensions.h"

#include <vector>

namespace Tarvello::Utils {

// Visits a hierarchy by recursion, handling a node before its descendants.
void TransformExtensions::WalkTrnasformTree(Platform::Transform& node,
                                            const std::function<void(Platform::Transform&)>& callback) {
  callback(node);
  // Copied after the callback, so children it has just attached are visited too.
  const std::vector<Platform::Transform*> children = node.Children();
  for (Platform::Transform* child : children) WalkTrnasformTree(*child, callback);
}

}  // namespace Tarvello::Utils
