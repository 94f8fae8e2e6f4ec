// A box-shaped collider: centre and size in the object's local space, oriented with its transform.
#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider : public Collider {
 public:
  const glm::vec3& Size() const { return _size; }
  void SetSize(const glm::vec3& size) { _size = size; }

  ColliderShape WorldShape() const override;

 private:
  glm::vec3 _size{1.0f};
};

}  // namespace Platform
