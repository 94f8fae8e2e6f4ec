// Scene loads and headless frames of a simple scene: crates of a few objects, each turning every frame.
#include <benchmark/benchmark.h>

#include "BenchContent.h"
#include "BenchSceneDirector.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

namespace {

using CheckpointBench::BenchContent;

// A world showing the simple scene with `crates` crates, past its first frame.
struct LoadedScene {
  explicit LoadedScene(int crates) : content(crates) {
    library.Validate();
    world.SetSceneDirector(&director);
    world.LoadScene(0);
    engine.RunFrame();
  }

  BenchContent content;
  Platform::ContentLibrary library{content.Root(), content.Components()};
  CheckpointBench::BenchSceneDirector director{library, BenchContent::SceneName};
  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine{world, backend};
};

// Tearing the scene down and building it again from its (already read) templates: what a level restart costs.
void SceneLoad(benchmark::State& state) {
  LoadedScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.world.ReloadActiveScene();
    scene.world.ApplyPendingSceneLoad();
  }
}
BENCHMARK(SceneLoad)->Name("scene/load_simple")->Arg(100)->Unit(benchmark::kMicrosecond);

// One headless frame; frames per second is the items-per-second column. Argument 0 is an empty scene.
void HeadlessFrame(benchmark::State& state) {
  LoadedScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.engine.RunFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeadlessFrame)->Name("frame/headless")->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
