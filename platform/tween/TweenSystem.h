// Runs property tweens (scale with loops and yoyo) once per frame, in the engine loop's tween step.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/tween/TweenHandle.h"

namespace Platform {

class Transform;
struct Time;

// A tween counts game time from the start of the frame it is created in, like a timed wait: it
// first moves in the next frame's tween step, by that frame's time. Tweens advance in creation
// order, so of two tweens on one target the newer one's value is the one left on it.
class TweenSystem {
 public:
  explicit TweenSystem(const Time& time) : _time(time) {}

  // Scales `target` (local scale) from its scale now to `to` over `duration` seconds, once, OutQuad.
  TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);

  void Advance(float deltaTime);
  // Tweens not yet ended (a tween whose target was destroyed goes at the next step).
  size_t Count() const { return _tweens.size(); }

 private:
  const Time& _time;
  std::vector<std::shared_ptr<Tween>> _tweens;
};

}  // namespace Platform
