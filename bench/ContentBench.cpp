// How long reading and checking a content folder takes: every file parsed, every template and scene built.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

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

// A figure of this process from /proc/self/status ("VmRSS", "VmHWM"), in bytes.
double ProcessStatus(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024.0;
  return 0.0;
}

// How much resident memory `work` adds at its peak, in bytes. Memory other benchmarks freed goes back
// to the system first, and the kernel's peak is reset, so the figure is this work's own.
template <class Work>
double PeakGrowth(Work work) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = ProcessStatus("VmRSS");
  work();
  return ProcessStatus("VmHWM") - before;
}

// About 15 MB of records: reading and checking them must stay within a small multiple of that in memory.
void ContentLoadBulkRecords(benchmark::State& state) {
  const CheckpointBench::BenchContent content(1, static_cast<int>(state.range(0)));
  const auto load = [&content] {
    Platform::ContentLibrary library(content.Root(), content.Components());
    library.Validate();
    benchmark::DoNotOptimize(library);
  };
  const double peak = PeakGrowth(load);
  for (auto _ : state) load();
  const double input = static_cast<double>(std::filesystem::file_size(content.BulkFile()));
  state.counters["input_MB"] = input / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["peak_per_input"] = peak / input;
}
BENCHMARK(ContentLoadBulkRecords)->Name("content/load_bulk_records")->Arg(150000)->Unit(benchmark::kMillisecond);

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
