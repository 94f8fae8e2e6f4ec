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
    std::vector<std::string> args{
        "--headless", "--autoplay", std::to_string(attempts), "--policy",      policy, "--seed",
        "1",          "--data-dir", data.Path().string(),     "--no-analytics"};
    args.insert(args.end(), more.begin(), more.end());
    const BinaryRun run(args, output.Path());
    ASSERT_EQ(run.Wait(), 0) << run.Stderr();
    std::istringstream out(run.Stdout());
    for (std::string line; std::getline(out, line);) lines.push_back(line);
  }
  // A returning player's store (the tutorial seen) at `level`, in the level sequence's first slot.
  void StartAt(int level) const {
    Platform::Log quiet(false);
    const auto store = Platform::SqlitePreferenceStore::Open(data.Path() / "prefs.sqlite", quiet);
    store->SetInt("081021a", 0);
    store->SetString("_tarvelloData_0614ab", R"({"Sound":1,"Vibration":1,"FirstLaunch":0})");
    Tarvello::GameProgress::ProgressData progress;
    progress.Level = level;
    store->SetString("_progress0002", Platform::WriteJson(progress));
  }
  Tarvello::GameProgress::ProgressData Saved() const {
    Platform::Log quiet(false);
    const auto store = Platform::SqlitePreferenceStore::Open(data.Path() / "prefs.sqlite", quiet);
    return Platform::ReadJson<Tarvello::GameProgress::ProgressData>(store->GetString("_progress0002"))
        .value_or(Tarvello::GameProgress::ProgressData{});
  }
};

const std::regex AttemptLine(
    R"(level=(\d+) mode=(passenger|baggage|vehicle|dogs) env=(\S+) outcome=(won|failed) money=(\d+) time=[\d.]+ start=(\d+) verdicts=(\d+) auto=(\d+) fails=(\d+) wrong=(\d+) claimed=([01]) unseen=([\d.]+) inside=(\d+))");
const std::regex SummaryLine(R"(summary: played=(\d+) won=(\d+) failed=(\d+) money=(\d+))");

// Every mode is played. Passenger, baggage and vehicle levels earn 250 for each of their three subjects,
// a dog level 250 for each item of its preset (three in the first one, four in the second). Through
// every frame of them the camera never stands inside a character, bag or car.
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
    EXPECT_EQ(m[13], "0") << "frames with the camera inside a body: " << lines[i];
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

// With rewards taken, a wrong arrest's skip wins the level without paying for the innocent passenger,
// and the small total is claimed: the next level starts from three times the money.
TEST_F(BotRun, TakingTheSkipRewardWinsTheLevelsALostVerdictWouldHaveFailedAndTheClaimTriplesTheTotal) {
  Play(2, "always-arrest", {"--take-rewards"});
  ASSERT_EQ(lines.size(), 3u);
  int money = 0;
  for (size_t i = 0; i < 2; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, AttemptLine)) << lines[i];
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i) + 1);
    EXPECT_EQ(m[4], "won") << lines[i];
    EXPECT_EQ(std::stoi(m[6]), money) << "the attempt starts from the last total, tripled by the claim";
    EXPECT_EQ(m[9], "1") << "one failure, the skipped one: " << lines[i];
    EXPECT_EQ(m[10], "1") << lines[i];
    const int rightVerdicts = std::stoi(m[7]) + std::stoi(m[8]) - std::stoi(m[10]);
    EXPECT_EQ(std::stoi(m[5]) - std::stoi(m[6]), 250 * rightVerdicts) << "the innocent passenger earned nothing";
    EXPECT_EQ(m[11], i == 0 ? "1" : "0") << "the run ends on its last win screen: " << lines[i];
    money = (i == 0 ? 3 : 1) * std::stoi(m[5]);
  }
  EXPECT_EQ(Saved().Level, 2);
  EXPECT_EQ(Saved().Score, money);
}

// Without an ad to show, the claim is greyed; with ads that never pay, pressing it gives nothing. Either
// way the bot leaves by the next-level button, reports no claim, and plays every attempt it was asked
// for. The frame cap only keeps a stuck bot from holding the test for ever.
TEST_F(BotRun, AClaimWithoutAPayingAdIsNotReportedAndTheRunGoesOn) {
  struct Case {
    const char* ads;
    const char* policy;
    int attempts;
    const char* seed;
  };
  for (const Case& c : {Case{"nofill", "random", 12, "23"}, Case{"never-earn", "perfect", 3, "1"}}) {
    SCOPED_TRACE(c.ads);
    PlatformTests::TempFolder fresh;
    lines.clear();
    Play(c.attempts, c.policy,
         {"--take-rewards", "--ads", c.ads, "--seed", c.seed, "--frames", "120000", "--data-dir",
          fresh.Path().string()});
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.attempts) + 1) << "the run stopped before its last attempt";
    int money = 0;
    for (int i = 0; i < c.attempts; ++i) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(lines[static_cast<size_t>(i)], m, AttemptLine)) << lines[static_cast<size_t>(i)];
      EXPECT_EQ(m[11], "0") << "no ad paid for a claim: " << m[0];
      EXPECT_EQ(std::stoi(m[6]), money) << "the total was not tripled: " << m[0];
      money = std::stoi(m[5]);
    }
  }
}

// From Level 120 on a passenger's inspection time is used up on its first frame: a verdict pressed
// then does not count. After the extra time the bot must judge again rather than wait for the time to
// run out a second time.
TEST_F(BotRun, AVerdictPressedAsTheTimeRanOutIsGivenAgainAfterTheExtraTime) {
  StartAt(120);
  Play(1, "random", {"--take-rewards", "--seed", "3"});
  ASSERT_EQ(lines.size(), 2u);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, AttemptLine)) << lines[0];
  EXPECT_EQ(m[1], "121");
  EXPECT_GT(std::stoi(m[7]), 0) << "no verdict after the extra time: " << lines[0];
  EXPECT_LT(std::stod(lines[0].substr(lines[0].find("time=") + 5)), 120.0)
      << "the extra time ran out unused: " << lines[0];
}

}  // namespace
