// Tween stepping.
#include "platform/tween/TweenSystem.h"

namespace Platform {

void TweenSystem::Advance(float) {}

}  // namespace Platform
