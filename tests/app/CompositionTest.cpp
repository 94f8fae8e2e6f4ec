// Who lives how long: the project root once per process, a fresh scene root per load, saves at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameFixture.h"
#include "core/AppConfigGlobal.h"
#include "core/FBManager.h"
#include "core/GameAnalyticsManager.h"
#include "core/GameDataStorageService.h"
#include "core/GameState.h"
#include "core/PreferenceKeys.h"
#include "core/SceneList.h"
#include "core/SoundController.h"
#include "core/services/AsyncService.h"
#include "core/services/IInputSource.h"
#include "platform/audio/AudioSource.h"

namespace {

// Runs whole game sessions on a test fixture to pin down object lifetimes, injection and save
// points. Each test prepares its fixture, starts it, advances it with Step and then inspects the
// containers, the world or the key store. Anything that must shape startup, such as content or
// options, is set before Start. Checks made before and after a Step or a scene load show which
// event caused a change.
TEST(Composition, ProjectObjectsOutliveSceneLoadsWhileSceneObjectsAreNewEachTime) {
  GameFixture game;
  game.Start();
  Platform::Ref<Tarvello::FBManager> fb = game.World().FindObjectOfType<Tarvello::FBManager>();
  Platform::Ref<Tarvello::GameAnalyticsManager> analytics =
      game.World().FindObjectOfType<Tarvello::GameAnalyticsManager>();
  Platform::Ref<Tarvello::SoundController> sound = game.World().FindObjectOfType<Tarvello::SoundController>();
  Tarvello::GameProgress* progress = &game.Progress();
  ASSERT_TRUE(fb && analytics && sound);
  ASSERT_NE(analytics->GetTransform().Find("GameAnalytics"), nullptr) << "the SDK's settings object";

  game.World().ReloadActiveScene();
  game.Step();
  // These references were taken before the reload. They still hold for project objects, while the
  // one to the old sound controller now compares equal to null.
  EXPECT_TRUE(fb != nullptr);
  EXPECT_TRUE(analytics != nullptr);
  EXPECT_NE(analytics->GetTransform().Find("GameAnalytics"), nullptr);
  // Comparing addresses shows that the progress is the same object, not a new one with equal
  // values.
  EXPECT_EQ(&game.Progress(), progress);
  EXPECT_TRUE(sound == nullptr) << "the old scene's objects are gone";
  EXPECT_NE(game.World().FindObjectOfType<Tarvello::SoundController>(), nullptr);
  // A count of one shows that the reload neither left the old service behind nor made a second.
  EXPECT_EQ(game.World().FindObjectsOfType<Tarvello::Services::AsyncService>().size(), 1u);
  EXPECT_EQ(game.Scene().Parent(), &game.Project());
}

TEST(Composition, EachSceneRootBindsItsServicesAndInjectsItsObjectsBeforeTheyWake) {
  for (int scene = 0; scene < 4; ++scene) {
    // A fresh fixture for each scene keeps one scene's objects and stored data from affecting the
    // next.
    GameFixture game;
    game.content.GameConfig().gameSettings.levelsSequence = {0};
    game.Start();
    game.World().LoadScene(scene);
    game.Step();
    ASSERT_EQ(game.World().ActiveSceneIndex(), scene);
    auto& input = game.Scene().Resolve<Tarvello::Services::IInputSource>();
    // The drag-pan cameras of the baggage and dog scenes unlock the pointer as they are created; the others
    // wait for their levels.
    const bool dragPanScene = scene == Tarvello::SceneList::BaggageClaim || scene == Tarvello::SceneList::SnifferDog;
    EXPECT_EQ(input.Enabled(), dragPanScene) << "the camera lock at the start of scene " << scene;
    EXPECT_EQ(game.Scene().Resolve<Tarvello::GameDataStorageService>().Data().Sound, 1);

    // The sound controller got its clips, settings and async object at injection.
    // Scene 0's ambience is playing already.
    auto& sound = game.Scene().Resolve<Tarvello::SoundController>();
    // Sources are counted before the sound is played because scenes start with different numbers
    // of them. The check is then for exactly one more.
    const size_t playing = sound.GetGameObject().GetComponents<Platform::AudioSource>().size();
    sound.PlaySound("alert");
    EXPECT_EQ(sound.GetGameObject().GetComponents<Platform::AudioSource>().size(), playing + 1) << "scene " << scene;
  }
}

TEST(Composition, TheSettingsRecordIsStoredAtTheFirstSceneAndTheProgressOnlyAtAQuit) {
  GameFixture game;
  game.Start();
  game.Step(30);
  EXPECT_TRUE(game.store.HasKey("_tarvelloData_0614ab"));
  EXPECT_TRUE(game.store.HasKey("_attr"));
  EXPECT_FALSE(game.store.HasKey("_progress0002"));
  // The changed score makes the later check meaningful: 500 can reach the store only through a
  // save made after this line.
  game.Progress().Data.Score = 500;
  game.World().ReloadActiveScene();
  game.Step(5);
  EXPECT_FALSE(game.store.HasKey("_progress0002")) << "scene loads do not save";

  game.session->Quit();
  EXPECT_EQ(game.LinesSaying("Progress kept in memory only: nothing is written to disk"), 2)
      << "the quit event, then the project root's teardown (the fixture's store is in memory)";
  // Only the score's text is searched for, so other fields of the record can change without
  // breaking the test.
  EXPECT_NE(game.store.GetString("_progress0002").find("\"Score\":500"), std::string::npos);
}

TEST(Composition, APauseSavesAndLaterProgressWaitsForTheNextSavePoint) {
  GameFixture game;
  game.Start();
  game.Progress().Data.Level = 3;
  game.backend.Send(Platform::AppEvent::Pause);
  game.Step();
  game.backend.Send(Platform::AppEvent::Resume);
  game.Step();
  // The level becomes 6 only after the pause and the resume have each had a step. The store must
  // still say 3, which shows that the pause wrote the record and that changing the progress in
  // memory does not.
  game.Progress().Data.Level = 6;
  EXPECT_NE(game.store.GetString("_progress0002").find("\"Level\":3"), std::string::npos)
      << "the pause saved; later levels live only in memory until the next save point";
}

TEST(Composition, EveryKeyTheGameWritesIsInTheKeyTable) {
  GameFixture game;
  game.Start();
  game.Project().Resolve<Tarvello::GameState>().NextLoop(2);
  game.Step(30);
  game.session->Quit();
  // With an empty store the loop below would check nothing and the test would pass without proof.
  ASSERT_FALSE(game.store.AllEntries().empty());
  for (const auto& stored : game.store.AllEntries()) {
    const std::string& key = stored.first;
    // A key counts as declared when it equals a table entry. Loop keys carry a suffix, so one such
    // as "loop_2" matches the table's loop entry by its prefix instead.
    const bool declared = std::ranges::any_of(Tarvello::PreferenceKeys::All, [&](const Tarvello::PreferenceKey& entry) {
      return entry.key == key || (entry.key == Tarvello::PreferenceKeys::Loop.key && key.rfind("loop_", 0) == 0);
    });
    EXPECT_TRUE(declared) << key;
  }
}

TEST(Composition, TheRemoteFlagReachesAppConfigGlobalOnceTheFetchCompletes) {
  // Both values are needed: true shows that the fetched flag replaces the initial false, and false
  // shows that finishing the fetch does not by itself switch the flag on.
  for (const bool naked : {true, false}) {
    GameFixture game;
    // The session is replaced before Start because it takes its options at construction. The
    // lambda is called on the spot, so the new session receives finished options with the remote
    // value in them.
    game.session = std::make_unique<Tarvello::GameSession>(game.content, game.store, game.log, game.backend, [&] {
      auto options = GameFixture::Options(game.data.Path());
      options.remote = {{"naked", naked}};
      return options;
    }());
    game.session->Start();
    auto& config = game.Project().Resolve<Tarvello::AppConfigGlobal>();
    // This must be read before the first Step, since the steps that follow let the fetch complete.
    EXPECT_FALSE(config.Naked()) << "nothing fetched yet";
    game.Step(10);
    EXPECT_EQ(config.Naked(), naked);
  }
}

// Headless is a whole backend: the session takes every device from it, as it does from a window.
TEST(Composition, AHeadlessSessionPlaysThroughTheBackendsOwnStandIns) {
  GameFixture game;
  game.Start();
  Platform::Container& project = game.Project();
  // Addresses are compared, so a second object of the same kind in the container would fail here.
  EXPECT_EQ(&project.Resolve<Platform::IHaptics>(), &game.backend.Haptics());
  EXPECT_EQ(&project.Resolve<Platform::IScreen>(), &game.backend.Screen());
  EXPECT_EQ(&project.Resolve<Platform::IIconRenderer>(), &game.backend.Icons());
  EXPECT_FALSE(game.backend.Icons().Names().empty()) << "the item icons were rendered through it";
  EXPECT_TRUE(game.backend.Sprites().Contains("level_airport")) << "the game's sprites were registered";
  EXPECT_EQ(game.session->Pointer().WindowSize(), Platform::HeadlessBackend::WindowPixels);
}

}  // namespace
