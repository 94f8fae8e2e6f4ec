// The flags added for the outside-service stand-ins, and their bad values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "program/GameApp.h"

namespace {

// Checks how argument lists become options and how options become a data folder. Parse gives an
// empty result for bad input and puts the reason in the string passed to it, so tests of good
// input print that string on failure and tests of bad input search it. Results are asserted before
// they are dereferenced. The data folder test changes the process environment and puts it back at
// its end.
TEST(CommandLine, ReadsTheServiceFlags) {
  std::string error;
  const auto options = CommandLine::Parse(
      {"--ads", "never-earn", "--no-analytics", "--remote", "naked=true", "--remote=other=0", "--seed", "9"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->ads, Platform::LocalAdsMode::NeverEarn);
  EXPECT_TRUE(options->noAnalytics);
  // Repeated flags add up instead of replacing each other, the value may follow a space or an
  // equals sign, and both "true" and "0" are read as booleans.
  EXPECT_EQ(options->remote, (Platform::RemoteValues{{"naked", true}, {"other", false}}));
  EXPECT_EQ(options->seed, 9u);
}

TEST(CommandLine, ReadsTheWindowFlags) {
  std::string error;
  const auto options =
      CommandLine::Parse({"--window", "1280x720", "--fullscreen", "--tour", "shots", "--tour-place", "club"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->windowSize, glm::ivec2(1280, 720));
  EXPECT_TRUE(options->fullscreen);
  EXPECT_EQ(options->tourDir, "shots");
  EXPECT_EQ(options->tourPlace, "club");
  EXPECT_FALSE(CommandLine::Parse({}, error)->windowSize) << "no size given: the backend's portrait default";
}

TEST(CommandLine, BadValuesNameTheFlag) {
  // The first list names its type because the loop cannot deduce one from bare braces. Each list
  // starts with its flag, which the checks below rely on.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--ads", "sometimes"},
                                               {"--remote", "naked"},
                                               {"--remote", "naked=maybe"},
                                               {"--ads"},
                                               {"--window", "720"},
                                               {"--window", "720x"},
                                               {"--window", "0x0"},
                                               {"--window", "720x1280x2"},
                                               {"--tour"}}) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

TEST(CommandLine, OneLetterFormsStandForTheirLongFlags) {
  std::string error;
  const auto help = CommandLine::Parse({"-h"}, error);
  ASSERT_TRUE(help) << error;
  EXPECT_TRUE(help->help);
  const auto version = CommandLine::Parse({"-V"}, error);
  ASSERT_TRUE(version) << error;
  EXPECT_TRUE(version->version);
  // Case matters: "-h" is help, while "-H" fails and is quoted in the error.
  EXPECT_FALSE(CommandLine::Parse({"-H"}, error)) << "a letter of no flag is still unknown";
  EXPECT_NE(error.find("'-H'"), std::string::npos) << error;
  EXPECT_NE(CommandLine::Usage("checkpoint").find("-h, --help"), std::string::npos);
}

TEST(CommandLine, DataFolderFollowsTheDesktopConventions) {
  CommandLine options;
  options.dataDir = "/tmp/given";
  EXPECT_EQ(Tarvello::GameApp::DataFolder(options), "/tmp/given");
  options.dataDir.clear();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The value is copied because changing the variable can invalidate the pointer getenv returned.
  // Afterwards the pointer is only tested for null.
  const std::string saved = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  // The program's own folder name is appended here, whereas an explicit data folder is used
  // exactly as given.
  EXPECT_EQ(Tarvello::GameApp::DataFolder(options), "/tmp/xdg/checkpoint");
  unsetenv("XDG_DATA_HOME");
  // Without HOME there is no expected path to build, so this check is skipped.
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(Tarvello::GameApp::DataFolder(options), std::filesystem::path(home) / ".local/share/checkpoint");
  }
  // A variable that was absent at the start is already unset again and needs no restoring.
  if (xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
