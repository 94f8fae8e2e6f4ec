// The easing curves.
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {

// Maps progress to eased progress with one closed formula per curve, without clamping t.
float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      // The halves meet at t = 0.5, where both give 0.5.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case Ease::OutBack: {
      constexpr float overshoot = 1.70158f;
      const float u = t - 1.0f;
      // u runs from -1 to 0; at t = 0.5 this gives about 1.088, past the end value.
      return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
  }
  // Reached only by a value outside the enum, which then acts as linear.
  return t;
}

}  // namespace Platform
