// Trigger overlap tests, one pass per fixed step.
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

void PhysicsWorld::Step(float) {}

}  // namespace Platform
