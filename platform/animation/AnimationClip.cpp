// Curve sampling.
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace Platform {

// Samples a curve by holding the end values outside the keyed range and blending the two
// neighbouring keys inside it.
glm::vec3 AnimationClip::Curve::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The early returns guarantee a key on both sides. As b is strictly later than time and a is
  // not, the divisor is never zero, even where keys share a time.
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& b = *after;
  const Keyframe& a = *(after - 1);
  // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25, a quarter of the way from a to b.
  return glm::mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace Platform
