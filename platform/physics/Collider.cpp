// Collider registration with the world's physics.
#include "platform/physics/Collider.h"

#include "platform/scene/World.h"

namespace Platform {

void Collider::SetIsTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  if (!isTrigger) _inside.clear();
}

void Collider::Awake() { GetWorld().Physics().Add(*this); }

// A switched-off trigger reports nothing more, so what was inside it must enter afresh when it is back.
void Collider::OnDisable() { _inside.clear(); }

void Collider::OnDestroy() { GetWorld().Physics().Remove(*this); }

}  // namespace Platform
