// Game time: sampled once at the start of a frame and the same value for the whole frame.
#pragma once

#include <cstdint>

namespace Platform {

struct Time {
  double time = 0.0;             // seconds of game time at the start of this frame
  float deltaTime = 0.0f;        // seconds since the previous frame
  int64_t frameCount = 0;        // frames started so far; the first frame is 1
  float fixedDeltaTime = 0.02f;  // physics step
};

}  // namespace Platform
