// The haptics library as the game uses it: play one of its named haptic kinds.
#pragma once

#include <string_view>

namespace Platform {

enum class HapticKind { Warning, Success, HeavyImpact, SoftImpact };

constexpr std::string_view HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Warning:
      return "Warning";
    case HapticKind::Success:
      return "Success";
    case HapticKind::HeavyImpact:
      return "HeavyImpact";
    case HapticKind::SoftImpact:
      return "SoftImpact";
  }
  return "Unknown";
}

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  // Plays the haptic of `kind` where the device has haptics; nothing else (no plain vibration, no rumble).
  virtual void Play(HapticKind kind) = 0;
};

}  // namespace Platform
