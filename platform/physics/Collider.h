// Base of the box and sphere colliders: a volume on a game object that can be a trigger.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace Platform {

// A collider takes part in the physics steps while it is active and enabled. A trigger reports the
// colliders inside it (see PhysicsWorld for when and in which order).
class Collider : public Component {
 public:
  const glm::vec3& Center() const { return _center; }
  void SetCenter(const glm::vec3& center) { _center = center; }
  bool IsTrigger() const { return _isTrigger; }
  // A collider that stops being a trigger forgets what was inside it, without exit calls.
  void SetIsTrigger(bool isTrigger);
  bool TakesPart() const { return IsActiveAndEnabled(); }

  // The volume where the transform places it now.
  virtual ColliderShape WorldShape() const = 0;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;

 private:
  friend class PhysicsWorld;

  glm::vec3 _center{0.0f};
  bool _isTrigger = false;
  std::vector<Collider*> _inside;  // a trigger's colliders inside it as of its last step, in joining order
};

}  // namespace Platform
