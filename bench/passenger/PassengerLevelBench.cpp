// Passenger levels played by the perfect bot, headless: game time simulated per second of real time.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

constexpr int FramesPerMinute = 60 * 60;  // a 60-second level at the headless 1/60 s step

// One game in the state a returning player's is in: the version token stored, the tutorial seen.
struct BotGame {
  BotGame() {
    store.SetInt("081021a", 0);
    store.SetString("_tarvelloData_0614ab", R"({"Sound":1,"Vibration":1,"FirstLaunch":0})");
    content.GameConfig().gameSettings.levelsSequence = {0, 1, 2};
    Tarvello::GameSession::Options options;
    options.seed = 1;
    options.analytics = false;
    session = std::make_unique<Tarvello::GameSession>(content, store, log, backend, options);
    session->Start();
    bot = std::make_unique<Tarvello::Bot::Bot>(
        *session, Tarvello::Bot::Bot::Options{.attempts = 1 << 30, .policy = Tarvello::Bot::BotPolicy::Perfect, .seed = 1},
        lines);
    backend.Input().SetDriver([this](int64_t, std::vector<Platform::InputEvent>& events) { bot->Drive(events); });
  }
  ~BotGame() { backend.Input().SetDriver({}); }

  Tarvello::GameContent content{CHECKPOINT_BENCH_CONTENT};
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  Platform::HeadlessBackend backend;
  std::ostringstream lines;
  std::unique_ptr<Tarvello::GameSession> session;
  std::unique_ptr<Tarvello::Bot::Bot> bot;
};

// Each iteration is one minute of game time: a passenger level and a bit, levels following each other
// with their scene loads, intros, walks, sweeps, arrests and win screens.
void PassengerMinute(benchmark::State& state) {
  BotGame game;
  game.log.SetMinimumLevel(Platform::LogLevel::Warning);
  int64_t frames = 0;
  for (auto _ : state) frames += game.session->Run(FramesPerMinute);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["levels"] = benchmark::Counter(static_cast<double>(game.bot->Reports().size()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PassengerMinute)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
