// Stored numbers the game uses as indexes or counters, out of their range: the game starts, plays and says so once.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameFixture.h"
#include "level/LevelAnalytics.h"
#include "platform/json/JsonRecord.h"

namespace {

using ProgressData = Tarvello::GameProgress::ProgressData;

// A whole record as the game writes it, with the members of `changed` in place of the zeros.
std::string RecordWith(const std::string& changed) {
  auto record = nlohmann::ordered_json::parse(Platform::WriteJson(ProgressData{}));
  const auto members = nlohmann::ordered_json::parse(changed);
  for (const auto& [name, value] : members.items()) record[name] = value;
  return record.dump();
}

struct RangeCase {
  std::string name;
  std::string record;                             // the members of the stored progress record that differ from zero
  std::string warning;                            // what the one warning names: the key and the stored value
  std::function<int(const ProgressData&)> field;  // the value the game then holds
  int expected;
  size_t ranks = 0;  // the rank ladder cut to this many entries (0: as shipped)
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

int EnvOf(const ProgressData& data) { return data.Env; }
int RankOf(const ProgressData& data) { return data.Rank; }
int PrevRankOf(const ProgressData& data) { return data.PrevRank; }
int LevelOf(const ProgressData& data) { return data.Level; }
int BarOf(const ProgressData& data) { return data.RankProgress == 0.0f ? 0 : 1; }
int PrevBarOf(const ProgressData& data) { return data.PrevRankProgress == 0.0f ? 0 : 1; }

// The shipped content has a 26-slot level sequence and a 9-rank ladder.
const RangeCase RangeCases[] = {
    {"EnvOnePastTheSequence", R"({"Level":3,"Env":26})", "Env 26", EnvOf, 0},
    {"EnvFarPastTheSequence", R"({"Level":3,"Env":1000})", "Env 1000", EnvOf, 0},
    {"EnvNegative", R"({"Level":3,"Env":-1})", "Env -1", EnvOf, 0},
    {"RankOnePastTheLadder", R"({"Rank":9})", "Rank 9", RankOf, 0},
    {"RankNegative", R"({"Rank":-1})", "Rank -1", RankOf, 0},
    {"PrevRankPastTheLadder", R"({"PrevRank":2147483647})", "PrevRank 2147483647", PrevRankOf, 0},
    {"RankOfALongerLadder", R"({"PrevRank":4,"Rank":8})", "Rank 8", RankOf, 0, 5},
    {"LevelAtTheLargestInt", R"({"Level":2147483647})", "Level 2147483647", LevelOf, ProgressData::MaxLevel},
    {"LevelNegative", R"({"Level":-4})", "Level -4", LevelOf, 0},
    {"RankProgressHuge", R"({"RankProgress":1e38})", "RankProgress 1e+38", BarOf, 0},
    {"RankProgressHugeNegative", R"({"RankProgress":-1e38})", "RankProgress -1e+38", BarOf, 0},
    {"PrevRankProgressAboveFull", R"({"PrevRankProgress":1.5})", "PrevRankProgress 1.5", PrevBarOf, 0},
};

class StoredRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(StoredRanges, TheGameStartsOnTheValueBroughtIntoRangeAndWarnsOnce) {
  const RangeCase& c = GetParam();
  GameFixture game;
  game.store.SetInt("081021a", 0);
  game.store.SetString("_progress0002", RecordWith(c.record));
  if (c.ranks > 0) game.content.GameConfig().gameSettings.ranks.resize(c.ranks);
  game.Start();
  game.Step(120);
  EXPECT_EQ(c.field(game.Progress().Data), c.expected);
  ASSERT_EQ(game.lines.Problems(), 1) << game.lines.Dump();
  bool named = false;
  for (const auto& line : game.lines.Lines()) named |= line.message.find(c.warning) != std::string::npos;
  EXPECT_TRUE(named) << "no warning names '" << c.warning << "':\n" << game.lines.Dump();
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRanges, ::testing::ValuesIn(RangeCases),
                         [](const auto& info) { return info.param.name; });

// A stored item-set variant past its four tables, on the environment the first slot plays.
TEST(StoredRangesLoop, AnOutOfRangeLoopOfTheFirstEnvironmentStartsOverWithOneWarning) {
  for (const int stored : {-1, 4, std::numeric_limits<int>::max()}) {
    GameFixture game;
    game.store.SetInt("081021a", 0);
    game.store.SetInt("loop_0", stored);
    game.Start();
    game.Step(600);  // past the intro, when the clipboard shows the variant's list
    EXPECT_GE(game.store.GetInt("loop_0", -1), 0) << stored;
    EXPECT_LT(game.store.GetInt("loop_0", -1), 4) << stored;
    EXPECT_EQ(game.lines.Problems(), 1) << game.lines.Dump();
  }
}

TEST(StoredRangesLevelName, TheLargestLevelCounterStillNamesTheNextLevel) {
  EXPECT_EQ(Tarvello::LevelAnalytics::LevelName(std::numeric_limits<int>::max()), "Level_2147483648");
}

}  // namespace
