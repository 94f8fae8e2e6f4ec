// Animator stepping.
#include "platform/animation/AnimationSystem.h"

namespace Platform {

void AnimationSystem::Advance(float) {}

}  // namespace Platform
