// Scene loads happen at the end of the frame; the old scene goes, project-level objects stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace {

// Checks that asking for a scene load changes nothing until the frame ends, and that the swap then
// tears the old scene down before building the new one. Director logs its builds and teardowns,
// and its marker count at teardown shows which objects are still alive at that moment. The test
// reloads scene 0 with one object marked to survive, then moves on to scene 1 and compares the
// whole log.
struct Marker : Platform::Component {};

struct Director : Platform::ISceneDirector {
  std::vector<std::string> log;
  int SceneCount() const override { return 2; }
  void BuildScene(Platform::World& world, int index) override {
    log.push_back("build " + std::to_string(index));
    world.CreateGameObject("scene object " + std::to_string(index)).AddComponent<Marker>();
  }
  void TearDownScene(Platform::World& world, int index) override {
    log.push_back("teardown " + std::to_string(index) + " with " +
                  std::to_string(world.FindObjectsOfType<Marker>().size()) + " markers");
  }
};

TEST(SceneLoad, ReloadRebuildsSceneObjectsWhileProjectObjectsSurvive) {
  Director director;  // outlives the world, which tears the last scene down through it
  EngineFixture f;
  f.world.SetSceneDirector(&director);
  f.world.LoadScene(0);
  f.world.ApplyPendingSceneLoad();

  auto& persistent = f.world.CreateGameObject("project");
  persistent.AddComponent<Marker>();
  f.world.DontDestroyOnLoad(persistent);
  // front() has to be the scene's own marker, created before the project one: the project marker
  // survives the reload, so the null check after the step would fail on it.
  Platform::Ref<Marker> sceneMarker = f.world.FindObjectsOfType<Marker>().front();

  f.world.ReloadActiveScene();
  EXPECT_TRUE(sceneMarker != nullptr) << "the load waits for the end of the frame";
  f.Step(1);
  EXPECT_TRUE(sceneMarker == nullptr);
  EXPECT_TRUE(persistent.IsAlive());
  EXPECT_EQ(f.world.FindObjectsOfType<Marker>().size(), 2u);

  f.world.LoadScene(1);
  f.Step(1);
  EXPECT_EQ(f.world.ActiveSceneIndex(), 1);
  // Both teardowns count 2 markers, one from the scene and one from the project object, so
  // teardown runs while the scene's objects still exist.
  EXPECT_EQ(director.log, (std::vector<std::string>{"build 0", "teardown 0 with 2 markers", "build 0",
                                                    "teardown 0 with 2 markers", "build 1"}));
}

}  // namespace
