// Trigger volumes: enter, stay and exit, reported once per fixed physics step.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/physics/ColliderShape.h"

namespace Platform {

class Collider;
class Component;

// Each step, every trigger that takes part (active object, enabled, isTrigger) walks every other
// collider that takes part, in the order colliders joined (first activation: creation order for objects
// made active), and calls on each enabled component of the trigger's object:
//  - OnTriggerEnter then OnTriggerStay for a collider that overlaps it and did not at its last step;
//  - OnTriggerStay for one that still overlaps (so stay comes on every step a collider is inside);
//  - OnTriggerExit for one that no longer overlaps or no longer takes part (deactivated, disabled,
//    or destroyed earlier in this step).
// Shapes are taken once at the start of a step. A collider destroyed outside a step is freed before the
// next one; its exits are delivered as it is freed (end of the frame), while the handlers can still
// read it: it reports IsAlive() false and its object's components read as none. A trigger that stops
// taking part forgets its contents without exit calls. Colliders on the trigger's own object are skipped.
class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Colliders join when they first become active and leave when they are destroyed.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  size_t Count() const { return _colliders.size(); }

  void Step(float fixedDeltaTime);

 private:
  struct Snapshot {
    ColliderShape shape;
    bool present = false;  // took part when the step began
  };
  using Notification = void (Component::*)(Collider&);

  void StepTrigger(size_t triggerIndex, size_t count);
  bool Touching(size_t triggerIndex, size_t otherIndex) const;
  static void Notify(Collider& trigger, Notification notification, Collider& other);

  std::vector<Collider*> _colliders;
  std::vector<Snapshot> _snapshots;     // by index in _colliders, for the step under way
  std::vector<Collider*> _stillInside;  // the list a trigger's step builds, swapped in at its end
  bool _stepping = false;
};

}  // namespace Platform
