// Recorded haptics.
#include "platform/services/RecordingHaptics.h"

#include <string>

namespace Platform {

void RecordingHaptics::Play(HapticKind kind) {
  // Dropping the oldest of a few hundred is cheaper than any bookkeeping a ring would need.
  if (_played.size() == TailLength) _played.erase(_played.begin());
  _played.push_back(kind);
  if (_diagnostics) _diagnostics("haptic: " + std::string(HapticKindName(kind)));
}

}  // namespace Platform
