// Flags and counters of the store: missing keys are written as 0, only a stored 1 reads true, loops cycle 0-3.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameState.h"
#include "platform/LogCapture.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// Drives GameState over in-memory stores and checks both what it returns and what it leaves in the
// store. The two sides are compared because reading a missing key also writes it, so a getter
// changes the store. Raw values are planted before GameState is asked, and the results are read
// back with a default of -1, which tells an absent key from a stored 0.
Platform::Log log{false};

struct FlagCase {
  const char* key;
  bool (Tarvello::GameState::*read)();
};

// Both flags follow the same rules, so the tests go through this table. The key is the raw store
// name and the member pointer is the getter that reads it.
const FlagCase FlagCases[] = {{"sex", &Tarvello::GameState::Sex}, {"fail", &Tarvello::GameState::Fail}};

TEST(GameState, FlagsOnAFreshStoreAreWrittenAsZeroAndReadFalse) {
  for (const FlagCase& flag : FlagCases) {
    Platform::MemoryPreferenceStore store;
    Tarvello::GameState state(store, log);
    EXPECT_FALSE((state.*flag.read)()) << flag.key;
    ASSERT_TRUE(store.HasKey(flag.key)) << flag.key;
    EXPECT_EQ(store.GetInt(flag.key, -1), 0) << flag.key;
  }
}

TEST(GameState, OnlyAStoredOneReadsTrue) {
  for (const FlagCase& flag : FlagCases) {
    // A nonzero value is not enough: 2 and -1 both read false.
    for (const auto& [stored, expected] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
      Platform::MemoryPreferenceStore store;
      store.SetInt(flag.key, stored);
      Tarvello::GameState state(store, log);
      EXPECT_EQ((state.*flag.read)(), expected) << flag.key << " = " << stored;
    }
  }
}

TEST(GameState, SettersStoreOneAndZero) {
  Platform::MemoryPreferenceStore store;
  Tarvello::GameState state(store, log);
  state.SetSex(true);
  state.SetFail(false);
  EXPECT_EQ(store.GetInt("sex", -1), 1);
  EXPECT_EQ(store.GetInt("fail", -1), 0);
  EXPECT_TRUE(state.Sex());
}

TEST(GameState, NextLoopCyclesFromZeroThroughThree) {
  struct Case {
    std::optional<int> stored;
    int expected;
  };
  // A missing key advances to 0, not to 1, so the first variant is not skipped. A stored 3 wraps
  // to 0.
  for (const Case& c : {Case{std::nullopt, 0}, Case{0, 1}, Case{2, 3}, Case{3, 0}}) {
    Platform::MemoryPreferenceStore store;
    if (c.stored) store.SetInt("loop_7", *c.stored);
    Tarvello::GameState state(store, log);
    state.NextLoop(7);
    EXPECT_EQ(store.GetInt("loop_7", -1), c.expected) << "stored " << (c.stored ? std::to_string(*c.stored) : "none");
    EXPECT_EQ(state.GetLoop(7), c.expected);
  }
}

// A stored variant outside 0-3 would pick an item-set table that does not exist: it reads, advances and
// is stored as 0, with one warning naming the key and the value.
TEST(GameState, LoopsOutsideTheirRangeStartOverWithOneWarning) {
  struct Case {
    int stored;
    int read;  // GetLoop
    int next;  // what NextLoop stores
  };
  // An out-of-range value counts as 0 before the advance, so NextLoop turns 4 into 1. The smallest
  // int is written as a subtraction because 2147483648 does not fit an int literal.
  for (const Case& c : {Case{-1, 0, 1}, Case{4, 0, 1}, Case{-2147483647 - 1, 0, 1}, Case{2147483647, 0, 1}}) {
    for (const bool advance : {false, true}) {
      Platform::MemoryPreferenceStore store;
      store.SetInt("loop_3", c.stored);
      Platform::Log quiet(false);
      PlatformTests::LogCapture lines(quiet);
      Tarvello::GameState state(store, quiet);
      if (advance) {
        state.NextLoop(3);
        EXPECT_EQ(store.GetInt("loop_3", -1), c.next) << c.stored;
      } else {
        EXPECT_EQ(state.GetLoop(3), c.read) << c.stored;
        // The second read must add no warning, which holds because the first one already put 0 in
        // the store.
        EXPECT_EQ(state.GetLoop(3), c.read) << c.stored;
      }
      ASSERT_EQ(lines.Problems(), 1) << lines.Dump();
      EXPECT_NE(lines.Lines().back().message.find("loop_3 " + std::to_string(c.stored)), std::string::npos)
          << lines.Dump();
    }
  }
}

TEST(GameState, EachEnvironmentHasItsOwnLoopKey) {
  Platform::MemoryPreferenceStore store;
  Tarvello::GameState state(store, log);
  state.NextLoop(0);
  // The first call creates loop_0 at 0 and the second moves it to 1, while loop_12 gets a single
  // call and stays at 0.
  state.NextLoop(0);
  state.NextLoop(12);
  EXPECT_EQ(store.GetInt("loop_0", -1), 1);
  EXPECT_EQ(store.GetInt("loop_12", -1), 0);
  EXPECT_EQ(state.GetLoop(1), 0);
  EXPECT_TRUE(store.HasKey("loop_1")) << "a getter stores 0 under a missing key";
}

TEST(GameState, VehicleCountersReadZeroWhenMissingAndKeepWhatIsSet) {
  Platform::MemoryPreferenceStore store;
  Tarvello::GameState state(store, log);
  EXPECT_EQ(state.CarsLookupProgress(), 0);
  EXPECT_TRUE(store.HasKey("cars_start"));
  state.SetCarsLookupProgress(4);
  state.SetCarsLookupCurrentProgress(6);
  EXPECT_EQ(store.GetInt("cars_start"), 4);
  // A second GameState on the same store sees the 6, so the counter lives in the store and not in
  // the object.
  EXPECT_EQ(Tarvello::GameState(store, log).CarsLookupCurrentProgress(), 6);
}

}  // namespace
