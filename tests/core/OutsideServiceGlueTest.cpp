// Life-cycle glue: saves on pause and quit, app activations, the remote flag, the install marker.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/ATTR.h"
#include "core/AppConfigGlobal.h"
#include "core/FBManager.h"
#include "platform/EngineFixture.h"
#include "platform/LogCapture.h"
#include "platform/di/Container.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// Replaces the social SDK, remote config and screen with fakes that record calls and hold
// callbacks until a test fires them. This lets a test look at the state between a request and its
// completion. The Glue fixture wires the social fake, a memory store and a captured log into a
// container, then sends application events through the backend and counts saves and activations.
// The remote flag and the install marker are tested without that fixture.
struct FakeSocialSdk : Platform::ISocialSdk {
  bool initialized = false;
  std::function<void()> pendingInit;
  int activations = 0;
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInitialized) override { pendingInit = std::move(onInitialized); }
  void ActivateApp() override { ++activations; }
  void FinishInit() {
    initialized = true;
    // The callback is moved out before it is called, so finishing a second time would not run it
    // again.
    if (pendingInit) std::exchange(pendingInit, {})();
  }
};

// Fetching just counts the request. A test completes it by calling the stored handler, so it can
// change the values before or after that moment.
struct FakeRemoteConfig : Platform::IRemoteConfig {
  std::function<void(Platform::RemoteConfigOrigin)> fetchCompleted;
  int fetches = 0;
  std::optional<bool> naked;
  void SubscribeFetchCompleted(std::function<void(Platform::RemoteConfigOrigin)> handler) override {
    fetchCompleted = std::move(handler);
  }
  void FetchConfigs(const Platform::RemoteAttributes& user, const Platform::RemoteAttributes& app) override {
    EXPECT_TRUE(user.empty() && app.empty());
    ++fetches;
  }
  bool GetBool(std::string_view key, bool defaultValue) const override {
    // An unset naked falls back to the caller's default, as an absent key would.
    return key == "naked" && naked ? *naked : defaultValue;
  }
};

struct FakeScreen : Platform::IScreen {
  // Empty until a timeout is set, so the test can tell a missing call from a wrong value.
  std::optional<Platform::ScreenSleep> sleep;
  void SetSleepTimeout(Platform::ScreenSleep s) override { sleep = s; }
  bool CaptureScreenshot(const std::filesystem::path&) override { return false; }
};

// Member order matters: the log exists before its capture, and the world, store and SDK exist
// before the container that refers to them. Destruction runs the other way, so the container goes
// first.
struct Glue : ::testing::Test {
  EngineFixture f;
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  PlatformTests::LogCapture captured{log};
  FakeSocialSdk social;
  Platform::Container project{f.world};

  void SetUp() override {
    project.BindInstance<Platform::IPreferenceStore>(store);
    project.BindInstance(log);
    project.BindInstance<Platform::ISocialSdk>(social);
    project.BindInterfacesAndSelfTo<Tarvello::GameProgress>();
    project.BindNewComponentOnNewGameObject<Tarvello::FBManager>(true);
    // No test resolves FBManager, yet the first one finds its SDK callback waiting, so the
    // component must exist once this returns.
    project.Initialize();
  }
  int Saves() const {
    int count = 0;
    for (const auto& line : captured.Lines())
      count += line.message == "Progress kept in memory only: nothing is written to disk";
    return count;
  }
};

TEST_F(Glue, CreationStartsTheSocialSdkAndActivatesOnceItIsReady) {
  EXPECT_EQ(social.activations, 0);
  social.FinishInit();
  EXPECT_EQ(social.activations, 1);
  EXPECT_EQ(Saves(), 0);
}

TEST_F(Glue, PauseSavesAndResumeActivates) {
  social.FinishInit();
  project.Resolve<Tarvello::GameProgress>().Data.Score = 750;
  // Two pauses give two saves; the single resume adds one activation to the one from creation.
  for (auto event : {Platform::AppEvent::Pause, Platform::AppEvent::Resume, Platform::AppEvent::Pause}) {
    f.backend.Send(event);
    f.Step(1);
  }
  EXPECT_EQ(Saves(), 2);
  EXPECT_EQ(social.activations, 2) << "one at creation, one for the resume";
  EXPECT_NE(store.GetString("_progress0002").find("\"Score\":750"), std::string::npos);
}

TEST_F(Glue, QuitAndTeardownBothSave) {
  f.backend.Send(Platform::AppEvent::Quit);
  f.Step(1);
  EXPECT_EQ(Saves(), 1);
  // The save at quit does not suppress the one at teardown, so the count goes from 1 to 2.
  project.Dispose();
  EXPECT_EQ(Saves(), 2);
  EXPECT_TRUE(store.HasKey("_progress0002"));
}

TEST(AppConfigGlobal, KeepsTheScreenAwakeAndTakesNakedFromEachCompletedFetch) {
  FakeRemoteConfig remote;
  FakeScreen screen;
  Tarvello::AppConfigGlobal config(remote, screen);
  config.Initialize();
  EXPECT_EQ(screen.sleep, Platform::ScreenSleep::Never);
  EXPECT_EQ(remote.fetches, 1);
  EXPECT_FALSE(config.Naked()) << "false until a fetch completes";

  remote.naked = true;
  EXPECT_FALSE(config.Naked()) << "values are read when the fetch completes, not before";
  remote.fetchCompleted(Platform::RemoteConfigOrigin::Fetched);
  EXPECT_TRUE(config.Naked());
  remote.naked.reset();
  remote.fetchCompleted(Platform::RemoteConfigOrigin::Defaults);
  EXPECT_FALSE(config.Naked()) << "an absent key reads false";
}

TEST(ATTR, WritesTheMarkerOnlyIntoAStoreWithoutIt) {
  // The stored 7 shows that an existing marker keeps its value and is not reset to 1.
  for (const auto& [before, after] : {std::pair<std::optional<int>, int>{std::nullopt, 1}, {7, 7}}) {
    EngineFixture f;
    Platform::MemoryPreferenceStore store;
    if (before) store.SetInt("_attr", *before);
    Platform::Container scene(f.world);
    scene.BindInstance<Platform::IPreferenceStore>(store);
    auto& object = f.world.CreateGameObject("marker");
    // The object stays inactive until the container has injected it, so the component is not
    // activated before it has its store.
    object.SetActive(false);
    object.AddComponent<Tarvello::ATTR>();
    scene.InjectGameObject(object);
    object.SetActive(true);
    EXPECT_EQ(store.GetInt("_attr", -1), after);
  }
}

}  // namespace
