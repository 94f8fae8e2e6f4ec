// A headless game on the real content with the perfect bot playing, for the benchmarks of whole levels.
#pragma once

#include <memory>
#include <sstream>
#include <vector>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace CheckpointBench {

// One game in the state a returning player's is in (the version token stored, the tutorial seen),
// whose level sequence holds only `kinds`: every level is one of the modes being timed. Each level is
// as long as the first, since later levels' shorter time limits would end in time-outs.
struct BenchBotGame {
  explicit BenchBotGame(std::vector<int> kinds) {
    store.SetInt("081021a", 0);
    store.SetString("_tarvelloData_0614ab", R"({"Sound":1,"Vibration":1,"FirstLaunch":0})");
    content.GameConfig().gameSettings.levelsSequence = std::move(kinds);
    content.GameConfig().gameSettings.timeDecreaseAmount = 0.0f;
    log.SetMinimumLevel(Platform::LogLevel::Warning);
    Tarvello::GameSession::Options options;
    options.seed = 1;
    options.analytics = false;
    session = std::make_unique<Tarvello::GameSession>(content, store, log, backend, options);
    session->Start();
    bot = std::make_unique<Tarvello::Bot::Bot>(
        *session,
        Tarvello::Bot::Bot::Options{
            .attempts = 1 << 30, .policy = Tarvello::Bot::BotPolicy::Perfect, .seed = 1, .watchCamera = false},
        lines);
    backend.Input().SetDriver([this](int64_t, std::vector<Platform::InputEvent>& events) { bot->Drive(events); });
  }
  ~BenchBotGame() { backend.Input().SetDriver({}); }
  BenchBotGame(const BenchBotGame&) = delete;
  BenchBotGame& operator=(const BenchBotGame&) = delete;

  Tarvello::GameContent content{CHECKPOINT_BENCH_CONTENT};
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  Platform::HeadlessBackend backend;
  std::ostringstream lines;
  std::unique_ptr<Tarvello::GameSession> session;
  std::unique_ptr<Tarvello::Bot::Bot> bot;
};

}  // namespace CheckpointBench
