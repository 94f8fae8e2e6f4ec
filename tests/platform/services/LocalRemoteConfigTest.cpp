// Local remote configuration: values only after a later frame, the file, overrides and broken files.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalRemoteConfig.h"
#include "tests/platform/services/ServicesTestFolder.h"

namespace {

using Platform::LocalRemoteConfig;
using Platform::RemoteConfigOrigin;
using Platform::RemoteValues;

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  LocalRemoteConfig Make(RemoteValues overrides = {}) {
    // The diagnostic line arrives as a view, so it is copied into a string that outlives the
    // callback.
    return LocalRemoteConfig(folder.Path(), std::move(overrides),
                             [this](std::string_view line) { diagnostics.emplace_back(line); });
  }
  // Fetches and ticks until the completion arrives; returns its origin.
  std::optional<RemoteConfigOrigin> Fetch(LocalRemoteConfig& config) {
    std::optional<RemoteConfigOrigin> origin;
    // The handler writes to a local of this call, so the config must not complete another fetch
    // after Fetch returns.
    config.SubscribeFetchCompleted([&](RemoteConfigOrigin o) { origin = o; });
    config.FetchConfigs({}, {});
    // The limit of ten ticks turns a completion that never comes into an empty result, which fails
    // the caller's comparison instead of hanging.
    for (int tick = 0; tick < 10 && !origin; ++tick) config.Tick();
    return origin;
  }

  ServicesTestFolder folder;
  std::vector<std::string> diagnostics;
};

TEST_F(LocalRemoteConfigTest, ValueArrivesOnlyAFewFramesAfterTheFetch) {
  folder.Write(LocalRemoteConfig::FileName, R"({"naked": true})");
  LocalRemoteConfig config = Make();
  int completions = 0;
  config.SubscribeFetchCompleted([&](RemoteConfigOrigin) { ++completions; });
  config.FetchConfigs({}, {});
  EXPECT_EQ(completions, 0) << "never inside the fetch call";
  // Runs one tick fewer than the fetch takes. With a value of 3, ticks 1 and 2 must show nothing
  // and the Tick after the loop completes the fetch.
  for (int tick = 1; tick < LocalRemoteConfig::DefaultFetchTicks; ++tick) {
    config.Tick();
    EXPECT_EQ(completions, 0) << "tick " << tick;
    EXPECT_FALSE(config.GetBool("naked", false)) << "the value must not be seen before the fetch completes";
  }
  config.Tick();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(config.GetBool("naked", false));
  EXPECT_TRUE(config.GetBool("absent", true));
  // A further tick must not announce the same fetch again.
  config.Tick();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(LocalRemoteConfigTest, OverridesWinOverTheFileAndWorkWithoutOne) {
  folder.Write(LocalRemoteConfig::FileName, R"({"naked": true, "other": true})");
  LocalRemoteConfig withFile = Make({{"naked", false}});
  EXPECT_EQ(Fetch(withFile), RemoteConfigOrigin::Fetched);
  // The defaults passed here are the opposite of the expected values, so a lookup that merely fell
  // back to its default would fail.
  EXPECT_FALSE(withFile.GetBool("naked", true));
  EXPECT_TRUE(withFile.GetBool("other", false));

  std::filesystem::remove(folder.Path() / LocalRemoteConfig::FileName);
  LocalRemoteConfig overridesOnly = Make({{"naked", true}});
  // Overrides alone count as a fetched configuration; Defaults is reported when there is neither a
  // file nor an override.
  EXPECT_EQ(Fetch(overridesOnly), RemoteConfigOrigin::Fetched);
  EXPECT_TRUE(overridesOnly.GetBool("naked", false));
}

TEST_F(LocalRemoteConfigTest, MissingFileGivesDefaultsSilently) {
  LocalRemoteConfig config = Make();
  // Having no file is a normal state, so unlike a broken file it leaves no diagnostic.
  EXPECT_EQ(Fetch(config), RemoteConfigOrigin::Defaults);
  EXPECT_FALSE(config.GetBool("naked", false));
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(LocalRemoteConfigTest, BrokenFileGivesOneDiagnosticAndDefaults) {
  struct Case {
    const char* text;
    const char* mentions;  // the bad entry's path, or where the JSON broke
  };
  // An empty file counts as broken JSON, not as a missing file. Entry paths are JSON Pointers,
  // where a slash inside a key is written ~1, so the key "a/b" appears as "/a~1b".
  const Case cases[] = {
      {R"({"naked": tru})", "line 1, column"},         {"", "line 1, column"},     {R"([true])", "top level"},
      {R"({"fine": true, "naked": "yes"})", "/naked"}, {R"({"a/b": 1})", "/a~1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list is shared by all cases, so it is emptied to let the count of one below apply to
    // this case alone.
    diagnostics.clear();
    folder.Write(LocalRemoteConfig::FileName, c.text);
    LocalRemoteConfig config = Make();
    EXPECT_EQ(Fetch(config), RemoteConfigOrigin::Defaults);
    // In the fourth case "fine" is valid by itself, yet one bad entry beside it rejects the whole
    // file.
    EXPECT_FALSE(config.GetBool("fine", false)) << "no value of a broken file is used";
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].find(LocalRemoteConfig::FileName), std::string::npos) << diagnostics[0];
    EXPECT_NE(diagnostics[0].find(c.mentions), std::string::npos) << diagnostics[0];
  }
}

TEST(LocalRemoteConfigOverride, ParsesKeyEqualsValueAndRejectsTheRest) {
  struct Case {
    const char* text;
    std::optional<bool> value;  // nothing: an error
  };
  // Only true, 1, false and 0 are values; a missing equals sign, an empty key or an empty value is
  // an error.
  const Case cases[] = {
      {"naked=true", true},    {"naked=1", true},       {"naked=false", false},   {"naked=0", false},
      {"naked", std::nullopt}, {"=true", std::nullopt}, {"naked=", std::nullopt}, {"naked=yes", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteValues overrides;
    const std::optional<std::string> error = LocalRemoteConfig::AddOverride(c.text, overrides);
    if (c.value) {
      EXPECT_FALSE(error) << *error;
      EXPECT_EQ(overrides, (RemoteValues{{"naked", *c.value}}));
    } else {
      ASSERT_TRUE(error);
      EXPECT_NE(error->find(std::string("'") + c.text + "'"), std::string::npos) << *error;
      // A rejected text must leave the caller's overrides as they were.
      EXPECT_TRUE(overrides.empty());
    }
  }
}

}  // namespace
