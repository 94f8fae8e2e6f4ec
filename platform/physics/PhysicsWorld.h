// Trigger volumes: enter, stay and exit, reported once per fixed physics step.
#pragma once

namespace Platform {

class PhysicsWorld {
 public:
  void Step(float fixedDeltaTime);
};

}  // namespace Platform
