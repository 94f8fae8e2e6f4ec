// Trigger overlap tests, one pass per fixed step.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Platform {

void PhysicsWorld::Add(Collider& collider) { _colliders.push_back(&collider); }

void PhysicsWorld::Remove(Collider& leaving) {
  // Colliders leave from OnDestroy, which the world runs at the end of the frame, never inside a step.
  assert(!_stepping && "a collider left during a physics step");
  std::erase(_colliders, &leaving);
  // Index loop: an exit handler may add colliders.
  for (size_t i = 0; i < _colliders.size(); ++i) {
    Collider& trigger = *_colliders[i];
    const auto found = std::find(trigger._inside.begin(), trigger._inside.end(), &leaving);
    if (found == trigger._inside.end()) continue;
    trigger._inside.erase(found);
    if (trigger.TakesPart()) Notify(trigger, &Component::OnTriggerExit, leaving);
  }
}

void PhysicsWorld::Step(float) {
  // Often no trigger is switched on at all; then there is nothing to test, not even shapes to place.
  if (std::none_of(_colliders.begin(), _colliders.end(),
                   [](const Collider* c) { return c->IsTrigger() && c->TakesPart(); }))
    return;
  _stepping = true;
  // Colliders that join during this step (made by a handler) take part from the next one.
  const size_t count = _colliders.size();
  _snapshots.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Collider& c = *_colliders[i];
    _snapshots[i].present = c.TakesPart();
    if (_snapshots[i].present) _snapshots[i].shape = c.WorldShape();
  }
  for (size_t i = 0; i < count; ++i)
    if (_colliders[i]->IsTrigger()) StepTrigger(i, count);
  _stepping = false;
}

bool PhysicsWorld::Touching(size_t triggerIndex, size_t otherIndex) const {
  const Collider& trigger = *_colliders[triggerIndex];
  const Collider& other = *_colliders[otherIndex];
  // TakesPart is asked again, not only at the step's start: an earlier handler may have switched the other off.
  return _snapshots[otherIndex].present && _snapshots[triggerIndex].shape.Overlaps(_snapshots[otherIndex].shape) &&
         other.TakesPart() && &other.GetGameObject() != &trigger.GetGameObject();
}

void PhysicsWorld::StepTrigger(size_t triggerIndex, size_t count) {
  Collider& trigger = *_colliders[triggerIndex];
  // A trigger's list keeps the order of _colliders (colliders only ever join at the end), so one cursor
  // walks both and telling who was inside costs nothing per pair.
  _stillInside.clear();
  size_t cursor = 0;
  for (size_t i = 0; i < count; ++i) {
    // A handler may switch the trigger itself off; from then on it reports nothing.
    if (!_snapshots[triggerIndex].present || !trigger.TakesPart() || !trigger.IsTrigger()) {
      trigger._inside.clear();
      return;
    }
    Collider& other = *_colliders[i];
    const bool wasInside = cursor < trigger._inside.size() && trigger._inside[cursor] == &other;
    if (wasInside) ++cursor;
    if (i == triggerIndex) continue;
    if (!Touching(triggerIndex, i)) {
      if (wasInside) Notify(trigger, &Component::OnTriggerExit, other);
      continue;
    }
    _stillInside.push_back(&other);
    if (!wasInside) {
      Notify(trigger, &Component::OnTriggerEnter, other);
      // The enter handler may have switched either off; its exit comes on the next chance.
      if (!trigger.TakesPart() || !other.TakesPart()) continue;
    }
    Notify(trigger, &Component::OnTriggerStay, other);
  }
  trigger._inside.swap(_stillInside);
}

void PhysicsWorld::Notify(Collider& trigger, Notification notification, Collider& other) {
  // Index loop over the live list: a handler may add components to the object.
  const auto& components = trigger.GetGameObject().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (c.IsActiveAndEnabled()) (c.*notification)(other);
  }
}

}  // namespace Platform
