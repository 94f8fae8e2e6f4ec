// Haptics without a device: each haptic is recorded (for tests) and, when a sink is given, logged.
#pragma once

#include <vector>

#include "platform/services/DiagnosticSink.h"
#include "platform/services/IHaptics.h"

namespace Platform {

class RecordingHaptics : public IHaptics {
 public:
  explicit RecordingHaptics(DiagnosticSink diagnostics = {}) : _diagnostics(std::move(diagnostics)) {}

  void Play(HapticKind kind) override;
  const std::vector<HapticKind>& Played() const { return _played; }

 private:
  DiagnosticSink _diagnostics;
  std::vector<HapticKind> _played;
};

}  // namespace Platform
