// Easing curves for tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
#pragma once

namespace Platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,  // the default: quick start, gentle stop
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  OutBack,  // overshoots the end a little, then settles on it
};

float ApplyEase(Ease ease, float t);

}  // namespace Platform
