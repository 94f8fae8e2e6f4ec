// The balance report: which levels it plays, how it sums them up, and that a seed prints the same report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "devtools/BalanceReport.h"
#include "platform/TempFolder.h"

namespace {

using Tarvello::BalanceReport;

// A level's slot is its number modulo the sequence length, and the slot gives the kind: level 7 is
// slot 3, kind 1. The plan is grouped by kind in rising order, not by level, and kind 2 gets no
// entry because the sequence lacks it.
TEST(BalanceReport, EachKindIsPlayedAtItsFirstPlacesInTheRepeatedSequence) {
  const std::vector<int> sequence{0, 3, 0, 1};
  const auto plan = BalanceReport::Plan(sequence, 3);
  std::vector<std::tuple<int, int, int>> played;  // kind, Level, Env
  for (const BalanceReport::Level& level : plan) played.emplace_back(level.kind, level.level, level.slot);
  const std::vector<std::tuple<int, int, int>> expected{
      {0, 0, 0}, {0, 2, 2}, {0, 4, 0},   // kind 0 twice a round
      {1, 3, 3}, {1, 7, 3}, {1, 11, 3},  // kind 1 once a round, at the last slot
      {3, 1, 1}, {3, 5, 1}, {3, 9, 1},
  };
  EXPECT_EQ(played, expected);
}

TEST(BalanceReport, RowsSumUpEachBotAndKindAndALevelWithoutAClockShowsNone) {
  const auto result = [](int kind, const char* policy, const char* outcome, double seconds,
                         std::optional<double> clock) {
    BalanceReport::Result r;
    r.kind = kind;
    r.policy = policy;
    r.mode = kind == 3 ? "baggage" : "passenger";
    r.environment = kind == 3 ? "-" : "club";
    r.outcome = outcome;
    r.seconds = seconds;
    r.clockLeft = clock;
    return r;
  };
  std::vector<BalanceReport::Result> results{
      result(1, "perfect", "won", 40.0, 20.0),         result(1, "perfect", "won", 50.0, 12.0),
      result(1, "perfect", "failed", 30.0, 0.0),       result(1, "perfect", "unfinished", 600.0, std::nullopt),
      result(3, "perfect", "won", 20.0, std::nullopt), result(1, "random", "failed", 10.0, 25.0)};
  // The row must still count this result under passenger, so the mode has to come from another
  // result of the same kind.
  results[3].mode.clear();  // an unfinished level has no report to name it
  std::stringstream out;
  BalanceReport::Print(results, out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  // One heading line and three rows, one for each pair of bot and kind.
  ASSERT_EQ(lines.size(), 4u) << out.str();
  // Splitting on blanks keeps the checks free of column widths; a value such as "180.0 s" becomes
  // two words.
  const auto words = [](const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;) all.push_back(word);
    return all;
  };
  // Four played, two won. The mean time is (40 + 50 + 30 + 600) / 4 = 180 and the longest 600. The
  // clock figures leave out the result without one: (20 + 12 + 0) / 3 = 10.7, with 0 as the
  // lowest.
  EXPECT_EQ(words(lines[1]), (std::vector<std::string>{"perfect", "passenger", "club", "4", "2", "50.0%", "180.0", "s",
                                                       "600.0", "s", "10.7", "s", "0.0", "s"}));
  // With no clock value at all, both clock columns hold a bare dash without a unit.
  EXPECT_EQ(words(lines[2]), (std::vector<std::string>{"perfect", "baggage", "-", "1", "1", "100.0%", "20.0", "s",
                                                       "20.0", "s", "-", "-"}));
  EXPECT_EQ(words(lines[3])[5], "0.0%");
}

TEST(BalanceReport, TheSameSeedPrintsTheSameReportAndThePerfectBotWinsItsPassengerLevels) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  PlatformTests::TempFolder data;
  // Each call builds a new report over the same data folder, so anything the first run left there
  // that changed the second would show up as a difference.
  const auto report = [&] {
    std::ostringstream out;
    BalanceReport(content, data.Path(), {}, 21).Run(1, out);
    return out.str();
  };
  const std::string first = report();
  EXPECT_EQ(report(), first);
  for (const char* environment : {"airport", "club", "prison"}) {
    // The double blanks are the table's padding, so a change of column widths breaks this search.
    const std::string row = std::string("perfect  passenger  ") + environment;
    const size_t at = first.find(row);
    ASSERT_NE(at, std::string::npos) << first;
    // The search is cut off at the end of the row, otherwise another row's 100.0% could satisfy
    // it.
    EXPECT_NE(first.substr(at, first.find('\n', at) - at).find("100.0%"), std::string::npos) << first;
  }
  EXPECT_NE(first.find("random   passenger  airport"), std::string::npos) << first;
}

}  // namespace
