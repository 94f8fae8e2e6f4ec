// A headless engine for tests: a world, a fixed 1/60 s clock and a scripted input source.
#pragma once

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

struct EngineFixture {
  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine{world, backend};

  int64_t Frame() const { return world.GetTime().frameCount; }
  void Step(int64_t frames = 1) {
    if (frames > 0) engine.Run(frames);  // Run(0) would mean "until quit"
  }
};
