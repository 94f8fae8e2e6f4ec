// A component that turns its object a little every frame: the per-object work of the benchmark scenes.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace CheckpointBench {

class Spinner : public Platform::Component {
 public:
  float degreesPerSecond = 90.0f;

  void Update() override { GetTransform().Rotate(glm::vec3(0.0f, degreesPerSecond * GameTime().deltaTime, 0.0f)); }
};

}  // namespace CheckpointBench
