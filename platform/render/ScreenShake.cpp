// A short camera shake that stands in for a phone's haptics on a desktop: kicks that die away.
#include "platform/render/ScreenShake.h"

#include <cmath>

namespace Platform {

void ScreenShake::Kick(float amplitude, float seconds, double now) {
  if (amplitude <= 0.0f || seconds <= 0.0f) return;
  if (Strength(now) > amplitude) return;
  _amplitude = amplitude;
  _startedAt = now;
  _endsAt = now + seconds;
}

float ScreenShake::Strength(double now) const {
  if (now >= _endsAt || now < _startedAt) return 0.0f;
  const double left = (_endsAt - now) / (_endsAt - _startedAt);
  return _amplitude * static_cast<float>(left * left);  // quick start, soft finish
}

glm::vec2 ScreenShake::Offset(double now) const {
  const float strength = Strength(now);
  if (strength <= 0.0f) return glm::vec2(0.0f);
  // Two unrelated frequencies per axis read as a rattle rather than a wobble.
  const double t = now - _startedAt;
  const auto wave = [t](double a, double b) {
    return static_cast<float>(0.6 * std::sin(t * a) + 0.4 * std::sin(t * b + 1.3));
  };
  return strength * glm::vec2(wave(71.0, 113.0), wave(89.0, 131.0));
}

}  // namespace Platform
