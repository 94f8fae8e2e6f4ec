// Curve sampling.
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace Platform {

namespace {

// The keys either side of `time` and how far it lies between them (0 at the first, 1 at the second);
// both are one key outside the keyed range and, for a step curve, until the next key is reached.
struct Span {
  const AnimationClip::Keyframe* from;
  const AnimationClip::Keyframe* to;
  float amount;
};

Span SpanAt(const AnimationClip::Curve& curve, float time) {
  const auto& keys = curve.keys;
  if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
  if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0.0f};
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const AnimationClip::Keyframe& key) { return t < key.time; });
  const AnimationClip::Keyframe& b = *after;
  const AnimationClip::Keyframe& a = *(after - 1);
  if (curve.interpolation == AnimationClip::Interpolation::Step) return {&a, &a, 0.0f};
  return {&a, &b, (time - a.time) / (b.time - a.time)};
}

}  // namespace

glm::vec3 AnimationClip::Curve::Evaluate(float time) const {
  const Span span = SpanAt(*this, time);
  return glm::mix(span.from->value, span.to->value, span.amount);
}

glm::quat AnimationClip::Curve::EvaluateRotation(float time) const {
  const Span span = SpanAt(*this, time);
  // glm's slerp takes the shorter arc, as a model file's keys mean.
  return glm::normalize(glm::slerp(span.from->rotation, span.to->rotation, span.amount));
}

}  // namespace Platform
