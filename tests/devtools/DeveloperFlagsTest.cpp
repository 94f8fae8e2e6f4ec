// The developer flags: what they set, and the combinations refused because they would change what is played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Parses argument lists as the program would get them and checks the options or the error text
// that comes back. A good list gives a filled result, a refused one an empty result with its
// reason in the error string. Values may follow a flag as the next argument or after an equals
// sign.
TEST(DeveloperFlags, ReadTheirValues) {
  std::string error;
  const auto options = CommandLine::Parse({"--dev", "--record", "run.rec", "--seed", "4"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->dev);
  EXPECT_EQ(options->recordFile, "run.rec");
  const auto replay = CommandLine::Parse({"--replay=run.rec", "--headless", "--data-dir", "d"}, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->replayFile, "run.rec");
  const auto balance =
      CommandLine::Parse({"--headless", "--balance", "12", "--seed", "5", "--remote", "naked=1"}, error);
  ASSERT_TRUE(balance) << error;
  EXPECT_EQ(balance->balance, 12);
}

// The message puts --replay first whichever flag was typed first, as the --autoplay and --dev
// cases show. A seed clashes with --replay, yet the test above accepts one with --balance.
TEST(DeveloperFlags, ClashesAndBadValuesNameBothFlags) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--replay", "a", "--seed", "3"}, "option '--replay' cannot be used with '--seed'"},
      {{"--record", "a", "--replay", "b"}, "option '--replay' cannot be used with '--record'"},
      {{"--autoplay", "2", "--replay", "b"}, "option '--replay' cannot be used with '--autoplay'"},
      {{"--replay", "b", "--frames", "10"}, "option '--replay' cannot be used with '--frames'"},
      {{"--dev", "--replay", "b"}, "option '--replay' cannot be used with '--dev'"},
      {{"--balance", "3", "--record", "a"}, "option '--balance' cannot be used with '--record'"},
      {{"--balance", "0"}, "invalid value '0' for option '--balance'"},
      {{"--tour-place", "club"}, "option '--tour-place' needs '--tour'"},
  };
  for (const auto& [args, message] : cases) {
    // A fresh string for each case, so a message left from the previous one cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
    EXPECT_EQ(error, message);
  }
}

}  // namespace
