// A sphere-shaped collider: centre and radius in the object's local space.
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  ColliderShape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Platform
