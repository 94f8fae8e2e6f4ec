// How long reading and checking a content folder takes: every file parsed, every template and scene built.
#include <benchmark/benchmark.h>

#include "BenchContent.h"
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

}  // namespace
