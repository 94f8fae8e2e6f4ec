// Box collider placement.
#include "platform/physics/BoxCollider.h"

#include "platform/scene/Transform.h"

namespace Platform {

// Builds the world-space box afresh from the current transform matrix, centre and size.
ColliderShape BoxCollider::WorldShape() const {
  return ColliderShape::Box(GetTransform().LocalToWorldMatrix(), Center(), _size);
}

}  // namespace Platform
