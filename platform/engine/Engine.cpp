// The frame loop and its clocks.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace Platform {

Engine::Engine(World& world, IBackend& backend, EngineSettings settings)
    : _world(world), _backend(backend), _settings(settings) {
  _world.MutableTime().fixedDeltaTime = static_cast<float>(settings.fixedPhysicsStep);
}

void Engine::AdvanceClock() {
  Time& time = _world.MutableTime();
  const double step = _backend.FrameSeconds();
  ++time.frameCount;
  if (_backend.FixedTimeStep()) {
    // Counted in whole frames, so a thousand frames are exactly a thousand steps of game time.
    time.time = static_cast<double>(time.frameCount) * step;
    time.deltaTime = static_cast<float>(step);
  } else {
    const double dt = std::clamp(step, 0.0, _settings.maxFrameSeconds);
    time.time += dt;
    time.deltaTime = static_cast<float>(dt);
  }
}

void Engine::HandleAppEvents() {
  _appEvents.insert(_appEvents.end(), _posted.begin(), _posted.end());
  _posted.clear();
  for (AppEvent event : _appEvents) {
    switch (event) {
      case AppEvent::Pause:
        if (!_paused) {
          _paused = true;
          _world.BroadcastApplicationPause(true);
        }
        break;
      case AppEvent::Resume:
        if (_paused) {
          _paused = false;
          _world.BroadcastApplicationPause(false);
        }
        break;
      case AppEvent::Quit:
        if (!_quit) {
          _quit = true;
          _world.BroadcastApplicationQuit();
        }
        break;
    }
  }
  _appEvents.clear();
}

void Engine::RunPhysicsSteps() {
  // Whole fixed steps owed by game time so far, from an integer tick count (no accumulated float error).
  const Time& time = _world.GetTime();
  const auto owed = static_cast<int64_t>(std::floor(time.time / _settings.fixedPhysicsStep + 1e-9));
  _physicsTicks = std::max(_physicsTicks, owed - _settings.maxPhysicsStepsPerFrame);
  while (_physicsTicks < owed) {
    ++_physicsTicks;
    _world.Physics().Step(static_cast<float>(_settings.fixedPhysicsStep));
  }
}

// One frame, in this order:
//  1. read input: device events become this frame's pointer and key state; application events
//     (pause, resume, quit) reach the components. A paused game stops here: time and play stand still.
//  2. clock: game time and frame time are sampled once and hold for the whole frame.
//  3. fixed physics steps owed by the clock: trigger enter / stay / exit.
//  4. Start of components that are new and active, before their first Update.
//  5. tickable services, then Update of every active component in creation order.
//  6. sequences waiting a frame, seconds or another sequence resume.
//  7. animators advance; clip events call their handlers.
//  8. tweens advance.
//  9. render and present.
// 10. sequences waiting for the end of the frame resume.
// 11. deferred destroys: objects destroyed this frame are freed.
// 12. a requested scene load happens, after everything of the old scene has run its frame.
void Engine::RunFrame() {
  _input.BeginFrame();
  _inputEvents.clear();
  _backend.PollEvents(_world.GetTime().frameCount + 1, _inputEvents, _appEvents);
  for (const InputEvent& event : _inputEvents) event.ApplyTo(_input);
  HandleAppEvents();
  if (_paused || _quit) return;

  AdvanceClock();
  RunPhysicsSteps();
  _world.RunStarts();
  _world.RunUpdates();
  _world.Sequences().ResumeFrameWaits();
  _world.Animation().Advance(_world.GetTime().deltaTime);
  _world.Tweens().Advance(_world.GetTime().deltaTime);
  _backend.Render(_world);
  _backend.Present();
  _world.Sequences().ResumeEndOfFrameWaits();
  _world.FlushDestroys();
  _world.ApplyPendingSceneLoad();
}

int64_t Engine::Run(int64_t maxFrames) {
  int64_t frames = 0;
  while (!_quit && (maxFrames <= 0 || frames < maxFrames)) {
    RunFrame();
    ++frames;
  }
  return frames;
}

}  // namespace Platform
