// Depth-first visit of a scene-object hierarchy, parents before children.
#pragma once

#include <functional>

#include "platform/scene/Transform.h"

namespace Tarvello::Utils {

class TransformExtensions {
 public:
  // Calls `callback` for `node`, then walks each child in index order. The children of a node are
  // taken as they are when the walk reaches it, so a callback may attach or detach objects safely.
  static void WalkTrnasformTree(Platform::Transform& node, const std::function<void(Platform::Transform&)>& callback);
};

}  // namespace Tarvello::Utils
