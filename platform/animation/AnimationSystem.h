// Advances every enabled animator once per frame, after the frame's updates and sequences.
#pragma once

namespace Platform {

class AnimationSystem {
 public:
  void Advance(float deltaTime);
};

}  // namespace Platform
