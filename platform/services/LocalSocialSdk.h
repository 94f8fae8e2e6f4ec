// The social SDK on the desktop: ready one tick after Init, app activations as log lines.
#pragma once

#include "platform/di/ITickable.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/ISocialSdk.h"

namespace Platform {

// Bound with the frame loop as a tickable (World::AddTickable): Init's callback runs from Tick.
class LocalSocialSdk : public ISocialSdk, public ITickable {
 public:
  explicit LocalSocialSdk(DiagnosticSink diagnostics = {}) : _diagnostics(std::move(diagnostics)) {}
  // Pending callbacks hold this object's address.
  LocalSocialSdk(const LocalSocialSdk&) = delete;
  LocalSocialSdk& operator=(const LocalSocialSdk&) = delete;

  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitialized) override;
  // Before the SDK is ready the event is dropped, with a diagnostic line, as a real SDK would do.
  void ActivateApp() override;
  // Activations recorded since start, for the game's tests of its pause and resume glue.
  int ActivationCount() const { return _activations; }

  void Tick() override { _calls.RunDue(); }

 private:
  void Note(const char* line) const;

  DiagnosticSink _diagnostics;
  DeferredCalls _calls;
  bool _initialized = false;
  int _activations = 0;
};

}  // namespace Platform
