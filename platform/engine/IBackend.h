// What a backend supplies to the engine loop: a clock, device events, drawing and presenting.
#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace Platform {

class World;

enum class AppEvent { Pause, Resume, Quit };

class IBackend {
 public:
  virtual ~IBackend() = default;
  // Seconds since the previous frame. Headless backends return a fixed step so runs repeat exactly.
  virtual double FrameSeconds() = 0;
  virtual bool FixedTimeStep() const = 0;
  // Device input and application events that arrived since the last call.
  virtual void PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) = 0;
  virtual void Render(World& world) = 0;
  virtual void Present() = 0;
};

}  // namespace Platform
