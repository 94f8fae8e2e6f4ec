// Records to JSON and back: member order, exact floats, defaults, and rejection of bad input.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/JsonRecord.h"

namespace RecordsUnderTest {

// Defines small records, registers their members for JSON, and sends them through WriteJson and
// ReadJson. Writing gives text, and reading gives an optional that is empty when the text is
// refused, so tests compare either the exact text, the record read back or the absence of one. The
// records differ in what they stress: nesting and defaults, floats, and integer widths.
struct Medal {
  std::string name;
  int stars = 0;
  // Lets whole records, and vectors of them, be compared in one expectation.
  bool operator==(const Medal&) const = default;
};
// Progress holds a vector of Medal, so both types need registering for the nested objects to be
// converted.
PLATFORM_JSON_RECORD(Medal, name, stars)

// Members deliberately not in alphabetical order, with non-zero defaults.
struct Progress {
  int zone = 1;
  std::string player = "guest";
  float volume = 0.8f;
  bool tutorialDone = false;
  uint32_t coins = 0;
  std::vector<int> levels;
  std::vector<Medal> medals;
  bool operator==(const Progress&) const = default;
};
// The order of this list is the order the members are written in, which the exact text in the
// first test relies on.
PLATFORM_JSON_RECORD(Progress, zone, player, volume, tutorialDone, coins, levels, medals)

struct Sample {
  float value = 0.0f;
  std::vector<float> values;
};
PLATFORM_JSON_RECORD(Sample, value, values)

struct Sizes {
  // An 8-bit integer is usually a character type in C++, yet it must be read as a number and held
  // to -128..127.
  int8_t tiny = 0;
  int64_t wide = 0;
  uint64_t huge = 0;
};
PLATFORM_JSON_RECORD(Sizes, tiny, wide, huge)

}  // namespace RecordsUnderTest

namespace {

using Platform::ReadJson;
using Platform::WriteJson;
using RecordsUnderTest::Medal;
using RecordsUnderTest::Progress;
using RecordsUnderTest::Sample;
using RecordsUnderTest::Sizes;

TEST(JsonRecord, WritesMembersInDeclarationOrderAndReadsThemBack) {
  Progress progress;
  progress.zone = 3;
  progress.player = "Ana \"the inspector\"";
  progress.volume = 0.1f;
  progress.tutorialDone = true;
  // Above the largest int but within uint32_t, so a detour through a signed 32-bit value would
  // show.
  progress.coins = 4000000000u;
  progress.levels = {3, 1, 2};
  progress.medals = {{"gold", 3}, {"tin", 0}};

  const std::string text = WriteJson(progress);
  EXPECT_EQ(text,
            R"({"zone":3,"player":"Ana \"the inspector\"","volume":0.1,"tutorialDone":true,)"
            R"("coins":4000000000,"levels":[3,1,2],"medals":[{"name":"gold","stars":3},{"name":"tin","stars":0}]})");
  // An optional equals a plain value only when it holds one, so this also fails if the text was
  // refused.
  EXPECT_EQ(ReadJson<Progress>(text), progress);
}

TEST(JsonRecord, IndentedOutputReadsBackTheSame) {
  Progress progress;
  progress.levels = {7};
  const std::string text = WriteJson(progress, 2);
  EXPECT_NE(text.find("\n  \"zone\": 1,\n"), std::string::npos) << text;
  EXPECT_EQ(ReadJson<Progress>(text), progress);
}

// Each float is written as the shortest text that reads back to exactly the same bits.
TEST(JsonRecord, FloatsReadBackBitForBit) {
  // text is the expected spelling of the number alone. For example, 123456.789f is really
  // 123456.7890625, and its neighbours are about 0.008 away, so 123456.79 already identifies it.
  struct Case {
    float value;
    std::string text;
  };
  const Case cases[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {123456.789f, "123456.79"},
      {0.8f, "0.8"},
      {-0.0f, "-0.0"},
      {-FLT_MAX, "-3.4028235e+38"},
      {16777216.0f, "16777216.0"},
      {FLT_MAX, "3.4028235e+38"},
      {FLT_MIN, "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {1.0f / 3.0f, "0.33333334"},
  };
  for (const Case& c : cases) {
    Sample sample;
    sample.value = c.value;
    const std::string text = WriteJson(sample);
    const auto back = ReadJson<Sample>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Compares bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back->value), std::bit_cast<uint32_t>(c.value)) << text;
    EXPECT_EQ(text, R"({"value":)" + c.text + R"(,"values":[]})") << "not the short form";
  }
}

// The fixed seed makes every run try the same 50000 values. Random bits spread over all exponents,
// including tiny and huge ones that a uniform range would hardly reach.
TEST(JsonRecord, RandomFloatBitPatternsReadBackExactly) {
  std::mt19937 engine(11);
  Sample sample;
  while (sample.values.size() < 50000) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(engine()));
    // Infinities and NaNs are skipped because they do not survive as themselves; another test
    // covers infinity.
    if (std::isfinite(value)) {
      sample.values.push_back(value);
    }
  }
  const auto back = ReadJson<Sample>(WriteJson(sample));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->values.size(), sample.values.size());
  for (size_t i = 0; i < sample.values.size(); ++i) {
    ASSERT_EQ(std::bit_cast<uint32_t>(back->values[i]), std::bit_cast<uint32_t>(sample.values[i])) << sample.values[i];
  }
}

// The unknown member is an object, so the reader must pass over a nested value, not just a number.
// Members absent from the text must equal those of a freshly made Progress, such as zone 1 and
// player "guest".
TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto progress = ReadJson<Progress>(R"({"coins": 12, "pet": {"name": "Rex"}, "levels": [1]})");
  ASSERT_TRUE(progress.has_value());
  Progress expected;
  expected.coins = 12;
  expected.levels = {1};
  EXPECT_EQ(*progress, expected);
  EXPECT_EQ(ReadJson<Progress>("{}"), Progress{});
}

// Infinity and NaN have no JSON form and are written as null; reading null keeps the default
// rather than throwing away the whole record.
TEST(JsonRecord, NonFiniteFloatsComeBackAsDefaults) {
  Sample sample;
  sample.value = std::numeric_limits<float>::infinity();
  const std::string text = WriteJson(sample);
  EXPECT_EQ(text, R"({"value":null,"values":[]})");
  const auto back = ReadJson<Sample>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->value, 0.0f);
}

// A fault anywhere refuses the whole text, even after a complete object, as in "{} trailing".
TEST(JsonRecord, MalformedTextIsRejected) {
  for (const char* text :
       {"", " ", "{", R"({"zone":})", "{'zone':1}", "{} trailing", R"({"zone":1,})", "nul", "[1,2"}) {
    EXPECT_FALSE(ReadJson<Progress>(text).has_value()) << text;
  }
}

// Values are not converted to fit: 1.5 is not cut to 1, and true is not taken as 1. Range counts
// too: 3000000000 exceeds int, 4294967296 is one past uint32_t, and 1e39 exceeds the largest
// float. Null is refused for an int, unlike for a float. One bad element inside a vector or nested
// record refuses the whole record.
TEST(JsonRecord, WrongMemberTypesAreRejected) {
  for (const char* text : {
           "[]",
           "null",
           "42",
           R"({"zone":"3"})",
           R"({"zone":1.5})",
           R"({"zone":true})",
           R"({"zone":null})",
           R"({"zone":1e30})",
           R"({"zone":3000000000})",
           R"({"coins":-1})",
           R"({"coins":4294967296})",
           R"({"player":7})",
           R"({"volume":"loud"})",
           R"({"volume":1e39})",
           R"({"tutorialDone":1})",
           R"({"levels":{"a":1}})",
           R"({"levels":[1,"2"]})",
           R"({"levels":[1,2.5]})",
           R"({"medals":[{"name":"gold","stars":"3"}]})",
           R"({"medals":[7]})",
       }) {
    EXPECT_FALSE(ReadJson<Progress>(text).has_value()) << text;
  }
}

// The extremes must arrive exactly, which a detour through double could not do for
// 18446744073709551615. One step past the edge, 128 for tiny or 2^63 for wide, is refused and does
// not wrap round.
TEST(JsonRecord, IntegersUseTheFullRangeOfTheirMemberType) {
  const auto edges = ReadJson<Sizes>(R"({"tiny":-128,"wide":-9223372036854775808,"huge":18446744073709551615})");
  ASSERT_TRUE(edges.has_value());
  EXPECT_EQ(edges->tiny, -128);
  EXPECT_EQ(edges->wide, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(edges->huge, std::numeric_limits<uint64_t>::max());
  EXPECT_FALSE(ReadJson<Sizes>(R"({"tiny":128})").has_value());
  EXPECT_FALSE(ReadJson<Sizes>(R"({"wide":9223372036854775808})").has_value());
}

// Text written by hand may leave out the decimal point, so 3 must do for 3.0, both in a member and
// inside a vector.
TEST(JsonRecord, IntegersAreAcceptedForFloatMembers) {
  const auto sample = ReadJson<Sample>(R"({"value":3,"values":[-1,2]})");
  ASSERT_TRUE(sample.has_value());
  EXPECT_EQ(sample->value, 3.0f);
  EXPECT_EQ(sample->values, (std::vector<float>{-1.0f, 2.0f}));
}

// A vector can be the outermost value, whether of records or plain numbers, with no record around
// it.
TEST(JsonRecord, TopLevelVectorsWork) {
  const std::vector<Medal> medals{{"gold", 3}, {"silver", 2}};
  EXPECT_EQ(ReadJson<std::vector<Medal>>(WriteJson(medals)), medals);
  EXPECT_EQ(ReadJson<std::vector<int>>("[1,-2,3]"), (std::vector<int>{1, -2, 3}));
}

// A player name pasted from elsewhere may not be valid UTF-8; writing must not throw.
TEST(JsonRecord, InvalidUtf8IsReplacedNotThrown) {
  // The byte 0xff cannot occur in valid UTF-8. Only stars is compared afterwards, since the name
  // comes back altered.
  Medal medal{"bad\xff name", 1};
  std::string text;
  EXPECT_NO_THROW(text = WriteJson(medal));
  const auto back = ReadJson<Medal>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->stars, 1);
}

}  // namespace
