// Haptics on a desktop: each kind is a log line and a short shake of the view.
#include "platform/backends/sdl/SdlHaptics.h"

#include <string>

namespace Platform::Sdl {

namespace {

constexpr double BurstGapSeconds = 1.0;

struct Shake {
  float metres;
  float seconds;
};

// A soft impact is the tick of a camera drag: shaking the view the player is dragging would fight
// the drag, so it only logs.
Shake ShakeOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Warning:
      return {0.03f, 0.35f};
    case HapticKind::Success:
      return {0.015f, 0.25f};
    case HapticKind::HeavyImpact:
      return {0.07f, 0.45f};
    case HapticKind::SoftImpact:
      return {0.0f, 0.0f};
  }
  return {0.0f, 0.0f};
}

}  // namespace

void SdlHaptics::Play(HapticKind kind) {
  const double now = _clock();
  const Shake shake = ShakeOf(kind);
  _shake.Kick(shake.metres, shake.seconds, now);
  if (_lastKind != kind || now - _lastAt > BurstGapSeconds)
    Report(_log, "haptic: " + std::string(HapticKindName(kind)));
  _lastKind = kind;
  _lastAt = now;
}

}  // namespace Platform::Sdl
