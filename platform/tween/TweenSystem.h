// Runs property tweens (scale with loops and yoyo) once per frame.
#pragma once

namespace Platform {

class TweenSystem {
 public:
  void Advance(float deltaTime);
};

}  // namespace Platform
