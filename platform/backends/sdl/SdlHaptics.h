// Haptics on a desktop: each kind is a log line and a short shake of the view.
#pragma once

#include <functional>
#include <optional>

#include "platform/render/ScreenShake.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/IHaptics.h"

namespace Platform::Sdl {

class SdlHaptics : public IHaptics {
 public:
  // `clock` gives steady real seconds, the clock the shake runs on.
  SdlHaptics(ScreenShake& shake, std::function<double()> clock, DiagnosticSink log)
      : _shake(shake), _clock(std::move(clock)), _log(std::move(log)) {}

  void Play(HapticKind kind) override;

 private:
  ScreenShake& _shake;
  std::function<double()> _clock;
  DiagnosticSink _log;
  // Drags tick a soft haptic every frame: one line per burst of the same kind keeps the log readable.
  std::optional<HapticKind> _lastKind;
  double _lastAt = 0.0;
};

}  // namespace Platform::Sdl
