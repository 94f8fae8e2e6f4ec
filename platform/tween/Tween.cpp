// Tween timing: cycles, yoyo direction, the exact end value.
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/scene/GameObject.h"

namespace Platform {

Tween::Tween(Transform& target, const glm::vec3& to, float duration, int64_t bornFrame)
    : _target(&target.GetGameObject()),
      _from(target.LocalScale()),
      _to(to),
      _duration(std::max(0.0, static_cast<double>(duration))),
      _bornFrame(bornFrame) {}

void Tween::SetLoops(int loops, LoopType type) {
  _loops = loops < 0 ? InfiniteLoops : std::max(loops, 1);
  _loopType = type;
}

void Tween::Advance(double deltaTime) {
  if (!IsRunning()) return;
  _elapsed += deltaTime;
  // Frame times are floats added up in a double: a hair of slack keeps a tween of N frames from
  // ending one frame late.
  constexpr double slack = 1e-6;
  if (!Endless() && _elapsed + slack >= _duration * _loops) {
    Apply(EndValue());
    _ended = true;
    if (_onComplete) _onComplete();
    return;
  }
  Apply(_duration > 0.0 ? ValueAt(_elapsed) : _to);
}

glm::vec3 Tween::ValueAt(double elapsed) const {
  const double cycles = elapsed / _duration;
  const double cycle = std::floor(cycles);
  const auto t = static_cast<float>(cycles - cycle);
  const bool backward = _loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
  return glm::mix(_from, _to, ApplyEase(_ease, backward ? 1.0f - t : t));
}

glm::vec3 Tween::EndValue() const {
  const bool lastCycleBackward = _loopType == LoopType::Yoyo && _loops % 2 == 0;
  return lastCycleBackward ? _from : _to;
}

void Tween::Apply(const glm::vec3& value) const { _target->GetTransform().SetLocalScale(value); }

}  // namespace Platform
