// Delayed callbacks run once at their game time and not at all once their scene object is gone.
#include <gtest/gtest.h>

#include "core/services/AsyncService.h"
#include "platform/EngineFixture.h"

namespace {

TEST(AsyncService, ExecuteWithDelayCallsOnceAfterTheDelay) {
  EngineFixture f;
  auto& async = f.world.CreateGameObject("async").AddComponent<Tarvello::Services::AsyncService>();
  int calls = 0;
  double calledAt = -1.0;
  f.Step(1);
  const double start = f.world.GetTime().time;
  async.ExecuteWithDelay(2.0f, [&] {
    ++calls;
    calledAt = f.world.GetTime().time;
  });
  f.Step(119);
  EXPECT_EQ(calls, 0) << "1.983 s after the call";
  f.Step(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(calledAt - start, 2.0, 1e-6);
  f.Step(200);
  EXPECT_EQ(calls, 1);
}

TEST(AsyncService, SequencesEndWithTheirSceneObject) {
  EngineFixture f;
  auto& object = f.world.CreateGameObject("async");
  auto& async = object.AddComponent<Tarvello::Services::AsyncService>();
  int calls = 0;
  async.ExecuteWithDelay(0.5f, [&] { ++calls; });
  async.ExecuteWithDelay(0.0f, {});  // an empty callback is allowed
  f.Step(10);
  f.world.Destroy(object);
  f.Step(60);
  EXPECT_EQ(calls, 0);
}

}  // namespace
