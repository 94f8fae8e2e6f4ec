// One running scale tween: its target, end points, timing, loops and completion callback.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace Platform {

class GameObject;
class Transform;

enum class LoopType {
  Restart,  // every cycle runs from the start value to the target
  Yoyo,     // cycles alternate: start to target, then back, ...
};

// Plays from the target's local scale at creation to `to`. With Yoyo, an even loop count ends where
// it started and an odd one at the target; a backward cycle plays the forward curve in reverse.
// A tween ends when its loops are done (its value lands exactly on the end, then the completion
// callback runs), when it is killed (no callback), or when its target is destroyed (no callback).
class Tween {
 public:
  static constexpr int InfiniteLoops = -1;

  Tween(Transform& target, const glm::vec3& to, float duration, int64_t bornFrame);

  bool IsRunning() const { return !_ended && _target; }
  int64_t BornFrame() const { return _bornFrame; }
  void Kill() { _ended = true; }
  // A loop count of 0 plays once; any negative count loops forever.
  void SetLoops(int loops, LoopType type);
  void SetEase(Ease ease) { _ease = ease; }
  void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

  // Moves the tween on by `deltaTime` seconds and writes the target's scale.
  void Advance(double deltaTime);

 private:
  bool Endless() const { return _loops < 0; }
  glm::vec3 ValueAt(double elapsed) const;
  glm::vec3 EndValue() const;
  void Apply(const glm::vec3& value) const;

  Ref<GameObject> _target;
  glm::vec3 _from;
  glm::vec3 _to;
  double _duration;
  double _elapsed = 0.0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  std::function<void()> _onComplete;
  int64_t _bornFrame;
  bool _ended = false;
};

}  // namespace Platform
