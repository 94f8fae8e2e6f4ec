// Haptics without a device: the latest haptics are recorded (for tests) and, when a sink is given, logged.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/services/DiagnosticSink.h"
#include "platform/services/IHaptics.h"

namespace Platform {

// A headless run may play for days (the bot, a soak), so only the latest haptics are kept.
class RecordingHaptics : public IHaptics {
 public:
  static constexpr size_t TailLength = 256;

  explicit RecordingHaptics(DiagnosticSink diagnostics = {}) : _diagnostics(std::move(diagnostics)) {}

  void Play(HapticKind kind) override;
  // The latest haptics, oldest first: every one, until more than TailLength have played.
  const std::vector<HapticKind>& Played() const { return _played; }

 private:
  DiagnosticSink _diagnostics;
  std::vector<HapticKind> _played;
};

}  // namespace Platform
