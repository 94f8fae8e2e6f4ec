// The backend without a window: a fixed frame time, scripted input, nothing drawn.
#pragma once

#include "platform/engine/IBackend.h"
#include "platform/input/ScriptedInput.h"

namespace Platform {

class HeadlessBackend : public IBackend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}

  ScriptedInput& Input() { return _input; }
  // Application events for the next poll (what a test sends in place of the operating system).
  void Send(AppEvent event) { _pending.push_back(event); }
  int64_t FramesRendered() const { return _framesRendered; }

  double FrameSeconds() override { return _frameSeconds; }
  bool FixedTimeStep() const override { return true; }
  void PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) override;
  void Render(World&) override { ++_framesRendered; }
  void Present() override {}

 private:
  double _frameSeconds;
  ScriptedInput _input;
  std::vector<AppEvent> _pending;
  int64_t _framesRendered = 0;
};

}  // namespace Platform
