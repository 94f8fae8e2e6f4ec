// A short camera shake that stands in for a phone's haptics on a desktop: kicks that die away.
#pragma once

#include <glm/vec2.hpp>

namespace Platform {

// Times are real seconds from any steady clock (the shake is felt, not simulated, so it ignores
// pauses of game time). A new kick replaces a weaker one still running and never weakens a stronger one.
class ScreenShake {
 public:
  void Kick(float amplitude, float seconds, double now);
  // Offset along the camera's right and up axes, in metres; zero once the last kick has died away.
  glm::vec2 Offset(double now) const;
  bool Active(double now) const { return now < _endsAt; }

 private:
  float Strength(double now) const;

  float _amplitude = 0.0f;
  double _startedAt = 0.0;
  double _endsAt = 0.0;
};

}  // namespace Platform
