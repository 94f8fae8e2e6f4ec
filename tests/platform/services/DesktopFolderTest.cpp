// The desktop folder from the XDG variable, the user-dirs file, and the HOME fallback.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/services/DesktopFolder.h"
#include "tests/platform/services/ServicesTestFolder.h"

namespace {

// Runs the desktop folder lookup against a made-up environment and a temporary home folder. A
// table row gives the variables, the text of the user-dirs file and the expected path. Since the
// home path is known only at run time, Expand fills it into the variables and the expected path.
// The lookup function passed in replaces the process environment, so no real variable is read or
// changed by the test.
struct Case {
  const char* name;
  std::map<std::string, std::string> environment;  // "{home}" stands for the test's home folder
  const char* userDirsFile;                        // written under {home}/config, or null
  const char* expected;
};

// The search restarts at the beginning after a replacement, so the home path must not itself
// contain the placeholder or the loop would never end. The 6 is the placeholder's length.
std::string Expand(std::string text, const std::string& home) {
  for (size_t at; (at = text.find("{home}")) != std::string::npos;) text.replace(at, 6, home);
  return text;
}

TEST(DesktopFolder, FollowsTheXdgRulesThenFallsBackToHome) {
  // "$HOME" in the file text is left for the code under test to resolve, unlike "{home}". The
  // first row also writes a file naming another folder, so a wrong order of precedence would show.
  const Case cases[] = {
      {"variable wins",
       {{"HOME", "{home}"}, {"XDG_DESKTOP_DIR", "/elsewhere/desk"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "XDG_DESKTOP_DIR=\"$HOME/FromFile\"\n",
       "/elsewhere/desk"},
      {"file, home-relative",
       {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "# written by "
       "xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
       "{home}/Schreibtisch"},
      {"file, absolute and escaped",
       {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "XDG_DESKTOP_DIR=\"/data/My\\ Desk\"\n",
       "/data/My Desk"},
      {"file, the home itself",
       {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "XDG_DESKTOP_DIR=\"$HOME/\"\n",
       "{home}"},
      {"file, invalid value",
       {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "XDG_DESKTOP_DIR=\"relative/desk\"\n",
       "{home}/Desktop"},
      {"file without the line",
       {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}},
       "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
       "{home}/Desktop"},
      {"no file", {{"HOME", "{home}"}, {"XDG_CONFIG_HOME", "{home}/config"}}, nullptr, "{home}/Desktop"},
      {"empty variable ignored", {{"HOME", "{home}"}, {"XDG_DESKTOP_DIR", ""}}, nullptr, "{home}/Desktop"},
      {"no HOME", {}, nullptr, "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder per case keeps a file written for one row from being found by the next.
    ServicesTestFolder home;
    const std::string homeText = home.Path().string();
    if (c.userDirsFile) home.Write("config/user-dirs.dirs", c.userDirsFile);
    // A missing variable gives no value while one set to nothing gives an empty string; the "empty
    // variable ignored" row depends on that difference.
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::nullopt : std::optional<std::string>(Expand(it->second, homeText));
    };
    // Paths compare element by element and a trailing slash counts as an element, so "$HOME/" must
    // come back without its slash.
    EXPECT_EQ(Platform::DesktopFolder(lookup), std::filesystem::path(Expand(c.expected, homeText)));
  }
}

TEST(DesktopFolder, WithoutXdgConfigHomeReadsTheFileUnderHomeConfig) {
  ServicesTestFolder home;
  home.Write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  const auto lookup = [&](const char* name) -> std::optional<std::string> {
    // Making a string compares the text; comparing two char pointers would compare addresses.
    return std::string(name) == "HOME" ? std::optional<std::string>(home.Path().string()) : std::nullopt;
  };
  EXPECT_EQ(Platform::DesktopFolder(lookup), home.Path() / "Bureau");
}

}  // namespace
