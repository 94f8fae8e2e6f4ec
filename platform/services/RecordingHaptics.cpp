// Recorded haptics.
#include "platform/services/RecordingHaptics.h"

#include <string>

namespace Platform {

void RecordingHaptics::Play(HapticKind kind) {
  // Recorded before logging, so the sink already finds `kind` in Played().
  _played.push_back(kind);
  if (_diagnostics) _diagnostics("haptic: " + std::string(HapticKindName(kind)));
}

}  // namespace Platform
