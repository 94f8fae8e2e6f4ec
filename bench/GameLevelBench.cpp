// Whole levels of each mode played by the perfect bot, headless: a minute of game time, and a scene load.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchBotGame.h"

namespace {

using CheckpointBench::BenchBotGame;

constexpr int FramesPerMinute = 60 * 60;  // a 60-second level at the headless 1/60 s step

struct Mode {
  const char* name;
  std::vector<int> kinds;  // the level sequence: passenger levels in the three dressings in turn
};
const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes{{"passenger", {0, 1, 2}}, {"baggage", {3}}, {"vehicle", {4}}, {"dogs", {5}}};
  return modes;
}

// Each iteration is one minute of game time: levels following each other with their scene loads, intros,
// sweeps, verdicts and win screens. The fps counter is headless frames per second of real time.
void LevelMinute(benchmark::State& state, size_t mode) {
  BenchBotGame game(Modes()[mode].kinds);
  int64_t frames = 0;
  for (auto _ : state) frames += game.session->Run(FramesPerMinute);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["levels"] =
      benchmark::Counter(static_cast<double>(game.bot->Reports().size()), benchmark::Counter::kAvgIterations);
}

// Tearing the mode's scene down and composing it again from the game's content: what a restart or the
// next level costs before its first frame.
void SceneLoad(benchmark::State& state, size_t mode) {
  BenchBotGame game(Modes()[mode].kinds);
  game.session->Run(2);  // scene 0 has routed the level to its mode's scene
  Platform::World& world = game.session->GetWorld();
  for (auto _ : state) {
    world.ReloadActiveScene();
    world.ApplyPendingSceneLoad();
  }
}

void Register() {
  for (size_t i = 0; i < Modes().size(); ++i) {
    const std::string mode = Modes()[i].name;
    benchmark::RegisterBenchmark(("level/minute/" + mode).c_str(), LevelMinute, i)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("scene/load_game/" + mode).c_str(), SceneLoad, i)->Unit(benchmark::kMillisecond);
  }
}
const int registered = (Register(), 0);

}  // namespace
