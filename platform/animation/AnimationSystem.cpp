// Animator stepping.
#include "platform/animation/AnimationSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/animation/Animator.h"

namespace Platform {

void AnimationSystem::Add(Animator& animator) { _animators.push_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
  // Animators leave from OnDestroy, which the world runs at the end of the frame, never inside Advance.
  assert(!_advancing && "an animator left while animators were advancing");
  std::erase(_animators, &animator);
}

void AnimationSystem::Advance(float deltaTime) {
  _advancing = true;
  const size_t count = _animators.size();
  for (size_t i = 0; i < count; ++i) _animators[i]->Advance(deltaTime);
  _advancing = false;
}

}  // namespace Platform
