// The engine loop runs headless and counts its frames.
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

TEST(EngineSmoke, RunsFixedFramesHeadless) {
  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine(world, backend);
  EXPECT_EQ(engine.Run(60), 60);
  EXPECT_NEAR(world.GetTime().time, 1.0, 1e-9);
}
