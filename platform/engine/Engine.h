// The frame loop: one place that fixes the order of every step of a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/IBackend.h"
#include "platform/input/InputState.h"

namespace Platform {

class World;

struct EngineSettings {
  double fixedPhysicsStep = 0.02;
  int maxPhysicsStepsPerFrame = 5;  // after a long stall, drop the backlog instead of spiralling
  double maxFrameSeconds = 0.1;     // a longer real frame counts as this much game time
};

class Engine {
 public:
  Engine(World& world, IBackend& backend, EngineSettings settings = {});

  void RunFrame();
  // Runs frames until a quit event or until `maxFrames` frames have run (0: no limit).
  int64_t Run(int64_t maxFrames = 0);

  // Application events from outside the backend (tests, signal handlers).
  void Post(AppEvent event) { _posted.push_back(event); }
  bool QuitRequested() const { return _quit; }
  bool Paused() const { return _paused; }
  const InputState& Input() const { return _input; }
  World& GetWorld() const { return _world; }

 private:
  void AdvanceClock();
  void HandleAppEvents();
  void RunPhysicsSteps();

  World& _world;
  IBackend& _backend;
  EngineSettings _settings;
  InputState _input;
  std::vector<InputEvent> _inputEvents;
  std::vector<AppEvent> _appEvents;
  std::vector<AppEvent> _posted;
  int64_t _physicsTicks = 0;
  bool _paused = false;
  bool _quit = false;
};

}  // namespace Platform
