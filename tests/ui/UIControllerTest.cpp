// The UI root's start-up: switches set from the settings record, the master volume, the settings toggle and the relays.
#include <gtest/gtest.h>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

// Builds complete UI scenes around chosen settings and checks that start-up carries them to the
// switches, the master volume and back into the store. The parameterised cases put their values
// into the record before the root initialises, the sound test hands one scene's store entries to a
// second scene, and the last test uses clicks alone. Saved values are checked through a new
// GameDataStorageService over the same store, so a change that stayed in the scene's own record
// would fail.
struct SwitchCase {
  int stored;
  bool on;
  int storedAfterStart;
};

class SwitchStartState : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchStartState, FollowsTheRecordAndWritesItBack) {
  const SwitchCase c = GetParam();
  UiScene scene({.sound = c.stored, .vibration = c.stored});

  for (Tarvello::UI::UISwitch* control :
       {scene.settingsPanel->soundSwitch.Get(), scene.settingsPanel->vibrationSwitch.Get()}) {
    EXPECT_EQ(control->State(), c.on);
    EXPECT_EQ(control->image->Sprite(), c.on ? "circle" : "ring");
    EXPECT_EQ(control->label->GetText(), control->labelText + (c.on ? ": On" : ": Off"));
  }
  EXPECT_FLOAT_EQ(scene.world.Audio().MasterVolume(), c.on ? 1.0f : 0.0f);
  // Read back from the store, as the next scene will.
  Tarvello::GameDataStorageService stored(scene.store, scene.log);
  EXPECT_EQ(stored.Data().Sound, c.storedAfterStart);
  EXPECT_EQ(stored.Data().Vibration, c.storedAfterStart);
}

INSTANTIATE_TEST_SUITE_P(Stored, SwitchStartState,
                         ::testing::Values(SwitchCase{1, true, 1}, SwitchCase{0, false, 0},
                                           // anything but 1 reads as off and is stored as 0 at once
                                           SwitchCase{2, false, 0}));

TEST(SoundSwitch, OffMutesAtOnceAndStaysOffInTheNextScene) {
  // Lives outside the inner block because the first scene and its store are gone before the second
  // scene is built from these entries.
  Platform::MemoryPreferenceStore::Entries left;
  {
    UiScene scene;
    ASSERT_FLOAT_EQ(scene.world.Audio().MasterVolume(), 1.0f);
    // The panel is opened first because Click returns false on a button that cannot be pressed at
    // that moment.
    ASSERT_TRUE(UiScene::Click(*scene.hud->settingsButton));
    ASSERT_TRUE(UiScene::Click(*scene.settingsPanel->soundSwitch));
    EXPECT_FLOAT_EQ(scene.world.Audio().MasterVolume(), 0.0f);
    EXPECT_EQ(Tarvello::GameDataStorageService(scene.store, scene.log).Data().Sound, 0);
    left = scene.store.AllEntries();
  }
  UiScene next({.stored = left});
  const auto& control = *next.settingsPanel->soundSwitch;
  EXPECT_FALSE(control.State());
  EXPECT_EQ(control.image->Sprite(), "ring");
  EXPECT_EQ(control.label->GetText(), "Sound: Off");
  EXPECT_FLOAT_EQ(next.world.Audio().MasterVolume(), 0.0f);
  // Nobody touched vibration, so this shows that saving the sound switch left the other setting
  // alone.
  EXPECT_EQ(next.settingsPanel->vibrationSwitch->label->GetText(), "Vibration: On");
}

TEST(SettingsPanel, TogglesAgainstTheHud) {
  UiScene scene;
  ASSERT_TRUE(UiScene::Click(*scene.hud->settingsButton));
  EXPECT_TRUE(scene.settingsPanel->GetGameObject().ActiveSelf());
  EXPECT_FALSE(scene.hud->GetGameObject().ActiveSelf());

  ASSERT_TRUE(UiScene::Click(*scene.settingsPanel->closeButton));
  EXPECT_FALSE(scene.settingsPanel->GetGameObject().ActiveSelf());
  EXPECT_TRUE(scene.hud->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace UiTests
