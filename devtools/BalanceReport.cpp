// Playing the balance levels and printing the table.
#include "devtools/BalanceReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "app/GameSession.h"
#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

// Run plans the levels, plays the whole plan with one policy after the other in the order listed
// here, and prints one table at the end. Each play builds its own store, headless backend and
// session, lets a bot supply the input, and reduces the outcome to a Result. Printing then folds
// the results into rows keyed by policy name and kind, with means worked out only when a row is
// written.
constexpr Bot::BotPolicy Policies[] = {Bot::BotPolicy::Perfect, Bot::BotPolicy::Random};

// Any policy other than Perfect is labelled random, and the label is half of the key Print groups
// by.
const char* PolicyName(Bot::BotPolicy policy) { return policy == Bot::BotPolicy::Perfect ? "perfect" : "random"; }

// The store a player would have on reaching this level: this release's, past the tutorial, at the level.
void PrepareStore(Platform::IPreferenceStore& store, Platform::Log& log, const std::string& versionToken,
                  const BalanceReport::Level& level) {
  store.SetInt(versionToken, 0);
  GameDataStorageService settings(store, log);
  settings.Data().FirstLaunch = 0;
  settings.SaveData();
  GameProgress progress(store, log);
  // Level keeps counting while Env stays within the sequence, so both are stored: with three
  // slots, level 4 sits in slot 1.
  progress.Data.Level = level.level;
  progress.Data.Env = level.slot;
  progress.Save();
}

// The level clock as the player reads it ("mm:ss"); nothing in a scene without one.
std::optional<double> ClockShown(const Platform::World& world) {
  const auto* ui = world.FindObjectOfType<UI::UIController>(true);
  if (!ui || !ui->mainControlsPanel || !ui->mainControlsPanel->timerLabel) return std::nullopt;
  int minutes = 0, seconds = 0;
  // Both numbers must parse, so a label holding other text counts as no clock; "01:30" gives 90
  // seconds.
  if (std::sscanf(ui->mainControlsPanel->timerLabel->GetText().c_str(), "%d:%d", &minutes, &seconds) != 2)
    return std::nullopt;
  return minutes * 60.0 + seconds;
}

// Running totals for one policy and kind. The worst time is the longest one, while the worst clock
// is the least time left.
struct Row {
  std::string policy, mode, environment;
  int levels = 0, won = 0;
  double totalSeconds = 0.0, worstSeconds = 0.0;
  int clocks = 0;
  double totalClock = 0.0, worstClock = 0.0;

  void Add(const BalanceReport::Result& result) {
    ++levels;
    // An unfinished result may carry no names, so the first finished one names the row.
    if (mode.empty() && result.outcome != "unfinished") {
      mode = result.mode;
      environment = result.environment;
    }
    won += result.outcome == "won";
    totalSeconds += result.seconds;
    worstSeconds = std::max(worstSeconds, result.seconds);
    // A run without a clock still counts as a level but stays out of the clock mean and worst.
    if (!result.clockLeft) return;
    // The first reading replaces the initial 0.0, which would otherwise remain the minimum: 40
    // then 25 gives 40, then 25.
    worstClock = clocks == 0 ? *result.clockLeft : std::min(worstClock, *result.clockLeft);
    ++clocks;
    totalClock += *result.clockLeft;
  }
};

std::string Seconds(double value) {
  char text[24];
  std::snprintf(text, sizeof text, "%.1f s", value);
  return text;
}

}  // namespace

// For the sequence {2, 1, 2} and two levels per kind, kind 1 gets levels 1 and 4, both in slot 1,
// and kind 2 gets levels 0 and 2 in slots 0 and 2.
std::vector<BalanceReport::Level> BalanceReport::Plan(const std::vector<int>& levelsSequence, int levelsPerKind) {
  // Sorting works on a copy because positions in the original sequence are the slots.
  std::vector<int> kinds = levelsSequence;
  std::sort(kinds.begin(), kinds.end());
  kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
  std::vector<Level> plan;
  const int length = static_cast<int>(levelsSequence.size());
  for (const int kind : kinds) {
    int found = 0;
    // The search ends because each kind came from the sequence, so every full pass finds it at
    // least once. An empty sequence has no kinds, and the modulo by its length is never reached.
    for (int level = 0; found < levelsPerKind; ++level) {
      const int slot = level % length;
      if (levelsSequence[static_cast<size_t>(slot)] != kind) continue;
      plan.push_back({kind, level, slot});
      ++found;
    }
  }
  return plan;
}

BalanceReport::Result BalanceReport::Play(const Level& level, Bot::BotPolicy policy, uint32_t seed) {
  Platform::MemoryPreferenceStore store;
  Platform::Log log(false);
  // The store is filled before the session is built on it, so the session starts from this level's
  // progress.
  PrepareStore(store, log, _content.ProjectConfig().projectConfig.VersionToken, level);
  Platform::HeadlessBackend backend;
  GameSession session(_content, store, log, backend,
                      {.dataDir = _dataFolder,
                       .seed = seed,
                       .ads = Platform::LocalAdsMode::Normal,
                       .analytics = false,
                       .remote = _remote});
  session.Start();
  std::ostream quiet(nullptr);  // the attempt lines; the table says it all
  Bot::Bot bot(session, {.attempts = 1, .policy = policy, .seed = seed, .takeRewards = false, .watchCamera = false},
               quiet);
  backend.Input().SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot.Drive(events); });
  // The time limit becomes a whole number of frames, rounded down: at 0.02 s a frame, 600 s is
  // 30000 frames.
  session.Run(static_cast<int64_t>(LevelTimeLimit / backend.FrameSeconds()));

  Result result;
  result.kind = level.kind;
  result.policy = PolicyName(policy);
  // These values stand when the bot has reported no attempt; the time is then the world's clock at
  // the end of the run.
  result.outcome = "unfinished";
  result.seconds = session.GetWorld().GetTime().time;
  if (!bot.Reports().empty()) {
    const Bot::AttemptReport& report = bot.Reports().front();
    result.mode = report.mode;
    result.environment = report.environment;
    result.outcome = report.outcome;
    result.seconds = report.seconds;
  }
  // The label belongs to the session's world, so it is read before Quit.
  result.clockLeft = ClockShown(session.GetWorld());
  session.Quit();
  // The driver refers to the local bot, which is destroyed before the backend, so it is detached
  // first.
  backend.Input().SetDriver({});
  return result;
}

void BalanceReport::Run(int levelsPerKind, std::ostream& out) {
  const std::vector<Level> plan = Plan(_content.GameConfig().gameSettings.levelsSequence, levelsPerKind);
  std::vector<Result> results;
  // The counter runs on across policies, so no seed is reused: with a plan of 10 and seed 7, the
  // perfect bot gets 7 to 16 and the random bot 17 to 26.
  uint32_t run = 0;
  for (const Bot::BotPolicy policy : Policies)
    for (const Level& level : plan) results.push_back(Play(level, policy, _seed + run++));
  out << "balance: " << levelsPerKind << " levels of every mode and environment, seed " << _seed << "\n";
  Print(results, out);
}

void BalanceReport::Print(const std::vector<Result>& results, std::ostream& out) {
  // A vector searched linearly keeps the order in which rows first appear, which a sorted map
  // would lose.
  std::vector<std::pair<std::pair<std::string, int>, Row>> rows;  // (policy, kind), in first-seen order
  for (const Result& result : results) {
    const std::pair<std::string, int> key{result.policy, result.kind};
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == key; });
    if (it == rows.end()) {
      rows.emplace_back(key, Row());
      // Growing the vector can invalidate the iterator, so it is taken again.
      it = rows.end() - 1;
      it->second.policy = result.policy;
    }
    it->second.Add(result);
  }
  char line[200];
  std::snprintf(line, sizeof line, "%-8s %-10s %-12s %6s %6s %8s %10s %10s %10s %10s\n", "bot", "mode", "environment",
                "levels", "won", "win rate", "time mean", "time worst", "clock mean", "clock worst");
  out << line;
  for (const auto& [key, row] : rows) {
    // A row with no finished level has no mode name and shows its number instead, such as "kind
    // 3".
    const std::string mode = row.mode.empty() ? "kind " + std::to_string(key.second) : row.mode;
    char rate[16];
    // Rows are created only to receive a result, so levels is at least 1 here.
    std::snprintf(rate, sizeof rate, "%.1f%%", 100.0 * row.won / row.levels);
    // Without a single clock reading the cell is a dash, which also avoids dividing by zero.
    const std::string clockMean = row.clocks ? Seconds(row.totalClock / row.clocks) : "-";
    const std::string clockWorst = row.clocks ? Seconds(row.worstClock) : "-";
    std::snprintf(line, sizeof line, "%-8s %-10s %-12s %6d %6d %8s %10s %10s %10s %10s\n", row.policy.c_str(),
                  mode.c_str(), row.environment.c_str(), row.levels, row.won, rate,
                  Seconds(row.totalSeconds / row.levels).c_str(), Seconds(row.worstSeconds).c_str(), clockMean.c_str(),
                  clockWorst.c_str());
    out << line;
  }
}

}  // namespace Tarvello
