// Sphere collider placement.
#include "platform/physics/SphereCollider.h"

#include "platform/scene/Transform.h"

namespace Platform {

// Builds the world-space sphere afresh from the current transform matrix, local centre and radius.
ColliderShape SphereCollider::WorldShape() const {
  return ColliderShape::Sphere(GetTransform().LocalToWorldMatrix(), Center(), _radius);
}

}  // namespace Platform
