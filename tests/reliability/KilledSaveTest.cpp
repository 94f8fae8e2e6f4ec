// The game's progress and settings records under SIGKILL at random moments: the store always reopens whole.
//
// A child process saves both records in a tight loop through the game's own classes, reporting each save
// through a pipe just before and just after it. The parent kills it at a random moment, reopens the store
// as the game does at start, and requires each record to read back exactly as one of its last two saved
// values: the last one reported done, or the one in flight when the kill came. A torn write, a mix of two
// values or a store that needs recovering is a failure.
//
// 200 kills by default; CHECKPOINT_KILLS=2000 (and CHECKPOINT_KILL_SEED=n for another sequence) on demand.
//
// The second test kills the real game at random moments of a headless bot run: the progress record must
// hold every level the analytics log reports won, but for at most the one won just before the kill.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "core/PreferenceKeys.h"
#include "platform/ChildProcess.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/services/FileAnalytics.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Platform::SqlitePreferenceStore;
using PlatformTests::ChildProcess;
using Tarvello::GameData;
using Tarvello::GameDataStorageService;
using Tarvello::GameProgress;

enum class Record : int32_t { Progress, Settings };
enum class Phase : int32_t { Begin, Done };

// One line of the child's report; 12 bytes, so each write to the pipe arrives whole.
struct Report {
  Record record;
  Phase phase;
  int32_t value;
};

int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// Every field changes with n, so a record assembled from two saves can never pass for either of them.
GameProgress::ProgressData ProgressValue(int n) {
  return {.Level = n,
          .Env = n % 7,
          .PrevScore = n * 10,
          .Score = n * 10 + 5,
          .PrevRank = n % 5,
          .Rank = n % 5 + 1,
          .BaggageClaimLvl = n / 3,
          .PrevRankProgress = static_cast<float>(n % 100) / 100.0f,
          .RankProgress = static_cast<float>((n + 1) % 100) / 100.0f,
          .BaggageClaimItems = n % 11,
          .DogsPreset = n % 4};
}

GameData SettingsValue(int n) { return {.Sound = n, .Vibration = -n, .FirstLaunch = 2 * n + 1}; }

std::string StoredText(Record record, int n) {
  return record == Record::Progress ? Platform::WriteJson(ProgressValue(n)) : Platform::WriteJson(SettingsValue(n));
}

// What the parent knows of one record: the last save reported done and the one under way, if any.
struct Expected {
  int done = -1;
  int inFlight = -1;  // -1: no save was under way

  void Take(const Report& report) {
    if (report.phase == Phase::Done) {
      done = report.value;
      inFlight = -1;
    } else {
      inFlight = report.value;
    }
  }
};

class KilledSaveTest : public ::testing::Test {
 protected:
  PlatformTests::TempFolder folder;
  fs::path file = folder / "prefs.sqlite";
  Platform::Log log{false};
  PlatformTests::LogCapture captured{log};
  std::array<Expected, 2> expected;
  int killsDuringASave = 0;  // how often a save was under way when the kill came: the cases that matter

  // The child: saves both records one after the other, for ever, starting at `first`.
  int SaveForever(int reportPipe, int first) {
    Platform::Log childLog(false);
    const auto store = SqlitePreferenceStore::Open(file, childLog);
    GameProgress progress(*store, childLog);
    GameDataStorageService settings(*store, childLog);
    const auto send = [&](Record record, Phase phase, int n) {
      const Report report{record, phase, n};
      return write(reportPipe, &report, sizeof report) == sizeof report;
    };
    for (int n = first;; ++n) {
      progress.Data = ProgressValue(n);
      if (!send(Record::Progress, Phase::Begin, n)) return 1;
      progress.Save();
      if (!send(Record::Progress, Phase::Done, n)) return 1;
      settings.Data() = SettingsValue(n);
      if (!send(Record::Settings, Phase::Begin, n)) return 1;
      settings.SaveData();
      if (!send(Record::Settings, Phase::Done, n)) return 1;
    }
  }

  // Starts a writer, lets it complete `saves` reports, waits `delayMicros`, kills it and collects every
  // report it managed to send.
  void KillWriterAfter(int first, int saves, unsigned delayMicros) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t pid = ChildProcess::Start([&] {
      close(ends[0]);
      return SaveForever(ends[1], first);
    });
    close(ends[1]);
    Report report{};
    for (int seen = 0; seen < saves && read(ends[0], &report, sizeof report) == sizeof report;) {
      expected[static_cast<size_t>(report.record)].Take(report);
      seen += report.phase == Phase::Done;
    }
    usleep(delayMicros);
    kill(pid, SIGKILL);
    ASSERT_EQ(ChildProcess::Wait(pid), -SIGKILL) << "the writer stopped by itself";
    while (read(ends[0], &report, sizeof report) == sizeof report) {
      expected[static_cast<size_t>(report.record)].Take(report);
    }
    close(ends[0]);
  }

  // Checks one record against what the writer reported, then takes the value found as the last one done,
  // so the next round falls back to what is really stored. True when a save of it was under way at the kill.
  bool ExpectWhole(const SqlitePreferenceStore& store, Record record, std::string_view key, int round) {
    Expected& known = expected[static_cast<size_t>(record)];
    const bool underWay = known.inFlight >= 0;
    const std::string text = store.GetString(key);
    const bool isInFlight = known.inFlight >= 0 && text == StoredText(record, known.inFlight);
    EXPECT_TRUE(isInFlight || text == StoredText(record, known.done))
        << "round " << round << ", key " << key << ": read back '" << text << "'; expected value " << known.done
        << " or in-flight " << known.inFlight;
    if (isInFlight) known.done = known.inFlight;
    known.inFlight = -1;
    return underWay;
  }

  // Reopens the store as the game does at start.
  void CheckStore(int round) {
    const auto store = SqlitePreferenceStore::Open(file, log);
    EXPECT_TRUE(store->IsSaving()) << "round " << round << ":\n" << captured.Dump();
    const bool progressUnderWay = ExpectWhole(*store, Record::Progress, Tarvello::PreferenceKeys::Progress.key, round);
    const bool settingsUnderWay = ExpectWhole(*store, Record::Settings, Tarvello::PreferenceKeys::GameData.key, round);
    killsDuringASave += progressUnderWay || settingsUnderWay;
    // The game's own start-up reads must take both records as they are, setting nothing aside.
    GameProgress progress(*store, log);
    GameDataStorageService settings(*store, log);
    EXPECT_FALSE(store->HasKey(Tarvello::PreferenceKeys::ProgressBackup.key)) << "round " << round;
    EXPECT_FALSE(store->HasKey(Tarvello::PreferenceKeys::GameDataBackup.key)) << "round " << round;
    EXPECT_EQ(captured.Problems(), 0) << "round " << round << ":\n" << captured.Dump();
  }
};

TEST_F(KilledSaveTest, EachRecordReadsBackAsOneOfItsLastTwoSavedValues) {
  const int rounds = EnvironmentNumber("CHECKPOINT_KILLS", 200);
  const int seed = EnvironmentNumber("CHECKPOINT_KILL_SEED", 1);
  std::mt19937 random(static_cast<uint32_t>(seed));
  {
    // Both records exist before the first kill, so every round has a last value to fall back to.
    const auto store = SqlitePreferenceStore::Open(file, log);
    GameProgress progress(*store, log);
    progress.Data = ProgressValue(0);
    progress.Save();
    GameDataStorageService settings(*store, log);
    settings.Data() = SettingsValue(0);
    settings.SaveData();
    expected = {Expected{.done = 0}, Expected{.done = 0}};
  }
  int next = 1;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    // No saves and no delay kills the writer while it is still opening the store, which writes too.
    const int saves = std::uniform_int_distribution<int>(0, 6)(random);
    const unsigned delay = std::uniform_int_distribution<unsigned>(0, 3000)(random);
    KillWriterAfter(next, saves, delay);
    CheckStore(round);
    next = std::max(expected[0].done, expected[1].done) + 2;
  }
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << "the store was found damaged and moved aside: " << entry.path();
  }
  std::cout << "[ KILLS    ] " << rounds << " kills (seed " << seed << "), " << killsDuringASave
            << " of them during a save\n";
  RecordProperty("kills", rounds);
  RecordProperty("seed", seed);
}

// The Complete events of the analytics log; a line torn by the kill is not an event.
int CompletedLevels(const fs::path& analytics) {
  std::ifstream in(analytics);
  int completed = 0;
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    completed += !event.is_discarded() && event.value("status", "") == "Complete";
  }
  return completed;
}

// The Level of the stored progress record; 0 when none was saved, as the game starts then.
int StoredLevel(const fs::path& dataDir, Platform::Log& log) {
  const auto store = SqlitePreferenceStore::Open(dataDir / "prefs.sqlite", log);
  return GameProgress(*store, log).Data.Level;
}

// Waits until the run has won `wins` levels, or a minute has passed: kills then land after every number of
// wins however fast this build plays (a sanitizer build on a busy machine is many times slower).
void WaitForWins(const fs::path& analytics, int wins) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (CompletedLevels(analytics) < wins && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

pid_t StartBotRun(const fs::path& dataDir, int seed) {
  const std::vector<std::string> args = {CHECKPOINT_BINARY, "--headless",         "--autoplay", "100000",
                                         "--seed",          std::to_string(seed), "--data-dir", dataDir.string()};
  return ChildProcess::Start([&] {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(quiet, STDERR_FILENO) < 0) return 126;
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    return 127;
  });
}

TEST(KilledBotRun, TheProgressRecordLosesAtMostTheLevelInPlay) {
  const int rounds = EnvironmentNumber("CHECKPOINT_RUN_KILLS", 12);
  std::mt19937 random(static_cast<uint32_t>(EnvironmentNumber("CHECKPOINT_KILL_SEED", 1)));
  Platform::Log log(false);
  int mostWon = 0;
  for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
    PlatformTests::TempFolder data;
    const pid_t pid = StartBotRun(data.Path(), round + 1);
    WaitForWins(data / Platform::FileAnalytics::FileName, round % 4);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
    kill(pid, SIGKILL);
    ASSERT_EQ(ChildProcess::Wait(pid), -SIGKILL) << "round " << round << ": the game stopped by itself";
    const int completed = CompletedLevels(data / Platform::FileAnalytics::FileName);
    const int level = StoredLevel(data.Path(), log);
    EXPECT_GE(level, completed - 1) << "round " << round << ": " << completed << " levels won, the record holds "
                                    << level;
    EXPECT_LE(level, completed) << "round " << round << ": the record counts more wins than the log";
    mostWon = std::max(mostWon, completed);
  }
  EXPECT_GE(mostWon, 2) << "no run was killed after its second win: the kills came too early to tell";
}

}  // namespace
