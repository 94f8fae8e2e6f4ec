// The bot as the command line runs it: its report, its verdicts, and the progress it leaves in the store.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/BinaryRun.h"
#include "core/GameProgress.h"
#include "platform/TempFolder.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

struct BotRun : ::testing::Test {
  PlatformTests::TempFolder output;
  PlatformTests::TempFolder data;
  std::vector<std::string> lines;

  void Play(int attempts, const std::string& policy, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--headless", "--autoplay", std::to_string(attempts), "--policy", policy, "--seed", "1",
                                  "--data-dir", data.Path().string(), "--no-analytics"};
    args.insert(args.end(), more.begin(), more.end());
    const BinaryRun run(args, output.Path());
    ASSERT_EQ(run.Wait(), 0) << run.Stderr();
    std::istringstream out(run.Stdout());
    for (std::string line; std::getline(out, line);) lines.push_back(line);
  }
  Tarvello::GameProgress::ProgressData Saved() const {
    Platform::Log quiet(false);
    const auto store = Platform::SqlitePreferenceStore::Open(data.Path() / "prefs.sqlite", quiet);
    return Platform::ReadJson<Tarvello::GameProgress::ProgressData>(store->GetString("_progress0002")).value_or(Tarvello::GameProgress::ProgressData{});
  }
};

const std::regex AttemptLine(R"(level=(\d+) mode=(passenger|baggage|vehicle|dogs) env=(\S+) outcome=(won|failed) money=(\d+) time=[\d.]+)");
const std::regex SummaryLine(R"(summary: played=(\d+) won=(\d+) failed=(\d+) money=(\d+))");

// Every mode is played. Passenger, baggage and vehicle levels earn 250 for each of their three subjects,
// a dog level 250 for each item of its preset (three in the first one, four in the second).
TEST_F(BotRun, ThePerfectPolicyWinsEveryPlayedLevelAndTheStoreHoldsWhatTheSummarySays) {
  Play(20, "perfect");
  ASSERT_EQ(lines.size(), 21u);
  int level = 0;
  int money = 0;
  std::vector<int> dogEarnings;
  for (size_t i = 0; i < 20; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, AttemptLine)) << lines[i];
    EXPECT_EQ(std::stoi(m[1]), ++level) << "every attempt completes its level";
    EXPECT_EQ(m[4], "won") << "every mode has a bot now: " << lines[i];
    EXPECT_EQ(m[3] == "-", m[2] != "passenger") << lines[i];
    const int earned = std::stoi(m[5]) - money;
    money = std::stoi(m[5]);
    if (m[2] == "dogs")
      dogEarnings.push_back(earned);
    else
      EXPECT_EQ(earned, 750) << lines[i];
  }
  EXPECT_EQ(dogEarnings, (std::vector<int>{750, 1000}));
  std::smatch summary;
  ASSERT_TRUE(std::regex_match(lines[20], summary, SummaryLine)) << lines[20];
  EXPECT_EQ(summary[1], "20");
  EXPECT_EQ(summary[3], "0");
  EXPECT_EQ(summary[2], "20");
  const auto saved = Saved();
  EXPECT_EQ(saved.Level, 20);
  EXPECT_EQ(saved.Score, std::stoi(summary[4]));
  EXPECT_EQ(saved.Score, money);
}

TEST_F(BotRun, AlwaysPassFailsOnTheFirstCarrierAndTheNextAttemptIsTheRestart) {
  Play(2, "always-pass");
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, AttemptLine)) << lines[i];
    EXPECT_EQ(m[1], "1");
    EXPECT_EQ(m[4], "failed");
    // The first passenger of a fresh store's airport variant carries a listed item: nothing was earned.
    EXPECT_EQ(m[5], "0");
  }
  EXPECT_EQ(Saved().Level, 0);
  EXPECT_EQ(lines[2], "summary: played=2 won=0 failed=2 money=" + std::to_string(Saved().Score));
}

// With rewards taken, a wrong arrest's skip wins the level without paying for the innocent passenger.
TEST_F(BotRun, TakingTheSkipRewardWinsTheLevelsALostVerdictWouldHaveFailed) {
  Play(2, "always-arrest", {"--take-rewards"});
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, AttemptLine)) << lines[i];
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i) + 1);
    EXPECT_EQ(m[4], "won") << lines[i];
  }
  EXPECT_EQ(Saved().Level, 2);
  EXPECT_LT(Saved().Score, 2 * 750) << "the skipped passengers earned nothing";
}

}  // namespace
