// How long reading and checking a content folder takes: every file parsed, every template and scene built.
#include <benchmark/benchmark.h>

#include "BenchContent.h"
#include "app/GameContent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/GltfModel.h"

#include <filesystem>
#include <vector>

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

// Every model under content/models read and turned into the engine's meshes, skins and clips: what the
// content check adds to the start before the first frame.
void ModelsLoad(benchmark::State& state) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(CHECKPOINT_SOURCE_CONTENT "/models"))
    if (entry.path().extension() == ".glb") files.push_back(entry.path());
  std::uintmax_t bytes = 0;
  for (const auto& file : files) bytes += std::filesystem::file_size(file);
  for (auto _ : state)
    for (const auto& file : files) benchmark::DoNotOptimize(Platform::GltfModel::Load(file, file.filename().string()));
  state.counters["models"] = static_cast<double>(files.size());
  state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(ModelsLoad)->Name("content/load_models")->Unit(benchmark::kMillisecond);

}  // namespace
