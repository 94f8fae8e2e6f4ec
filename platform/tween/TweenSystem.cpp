// Tween creation and stepping.
#include "platform/tween/TweenSystem.h"

#include "platform/engine/Time.h"

namespace Platform {

TweenHandle TweenSystem::Scale(Transform& target, const glm::vec3& to, float duration) {
  _tweens.push_back(std::make_shared<Tween>(target, to, duration, _time.frameCount));
  return TweenHandle(_tweens.back());
}

void TweenSystem::Advance(float deltaTime) {
  // Index loop over held copies: a completion callback may start new tweens (they are born this
  // frame and wait for the next one) or kill others.
  for (size_t i = 0; i < _tweens.size(); ++i) {
    const std::shared_ptr<Tween> tween = _tweens[i];
    if (tween->BornFrame() != _time.frameCount) tween->Advance(deltaTime);
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace Platform
