// How long reading and checking a content folder takes: every file parsed, every template and scene built.
#include <benchmark/benchmark.h>

#include "BenchContent.h"
#include "app/GameContent.h"
#include "platform/content/ContentLibrary.h"

namespace {

void ContentLoadValidate(benchmark::State& state) {
  const CheckpointBench::BenchContent content(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Platform::ContentLibrary library(content.Root(), content.Components());
    library.Validate();
    benchmark::DoNotOptimize(library);
  }
}
// The argument is the number of template instances in the scene.
BENCHMARK(ContentLoadValidate)->Name("content/load_validate_simple")->Arg(100)->Unit(benchmark::kMillisecond);

// The game's own content folder, read and checked as at every start (records, scenes, templates, assets).
void GameContentLoad(benchmark::State& state) {
  for (auto _ : state) {
    const Tarvello::GameContent content(CHECKPOINT_SOURCE_CONTENT);
    benchmark::DoNotOptimize(&content);
  }
}
BENCHMARK(GameContentLoad)->Name("content/load_validate_game")->Unit(benchmark::kMillisecond);

}  // namespace
