// Sound and haptics follow the player's switches; every sound has its own source, removed once it stops.
#include <gtest/gtest.h>

#include <memory>

#include "core/SoundController.h"
#include "platform/EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/Container.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace {

// Runs a sound controller inside a small test world and watches it through the audio sources on
// its object and the list of haptics played. SetUp binds what the controller needs, injects it,
// then lets one frame pass. Each test flips switches or plays sounds, steps frames of 1/60 s and
// counts sources again. The switches are live data shared with the controller, so a write takes
// effect without a save.
struct Sounds : ::testing::Test {
  EngineFixture f;
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  Platform::RecordingHaptics haptics;
  // 0.26 s: playing for 15 frames of 1/60 s after the frame it starts in, stopped in the 16th.
  Tarvello::SoundController::Settings settings{
      {std::make_shared<Platform::AudioClip>("alert", 0.26f), std::make_shared<Platform::AudioClip>("scanner", 0.26f)}};
  Platform::Container scene{f.world};
  Tarvello::SoundController* sound = nullptr;

  void SetUp() override {
    scene.BindInstance<Platform::IPreferenceStore>(store);
    scene.BindInstance(log);
    scene.BindInstance<Platform::IHaptics>(haptics);
    scene.BindInstance(settings);
    scene.BindNewComponentOnNewGameObject<Tarvello::Services::AsyncService>();
    scene.BindSingle<Tarvello::GameDataStorageService>();
    auto& object = f.world.CreateGameObject("SoundController");
    // The object stays inactive until injection is done; activating it earlier would let the
    // controller run without its dependencies.
    object.SetActive(false);
    sound = &object.AddComponent<Tarvello::SoundController>();
    scene.InjectGameObject(object);
    object.SetActive(true);
    f.Step(1);
  }
  size_t Sources() const { return sound->GetGameObject().GetComponents<Platform::AudioSource>().size(); }
  Tarvello::GameData& Switches() { return scene.Resolve<Tarvello::GameDataStorageService>().Data(); }
};

TEST_F(Sounds, TwoSoundsInOneFrameOverlapAndEachSourceGoesTheFrameAfterItStops) {
  sound->PlaySound("alert");
  sound->PlaySound("scanner", 0.5f);
  ASSERT_EQ(Sources(), 2u);
  for (auto* source : sound->GetGameObject().GetComponents<Platform::AudioSource>()) EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(sound->GetGameObject().GetComponents<Platform::AudioSource>()[1]->Volume(), 0.5f);
  // 15 frames are 0.25 s, just short of the 0.26 s clips; one more makes 0.267 s, and both sources
  // go together because the clips are equally long.
  f.Step(15);
  EXPECT_EQ(Sources(), 2u) << "still playing";
  f.Step(1);
  EXPECT_EQ(Sources(), 0u);
}

TEST_F(Sounds, ALoopingSoundKeepsItsSource) {
  sound->PlaySound("alert", 0.8f, true);
  // 120 frames are 2 s, more than seven lengths of the clip.
  f.Step(120);
  ASSERT_EQ(Sources(), 1u);
  EXPECT_TRUE(sound->GetGameObject().GetComponent<Platform::AudioSource>()->Loop());
}

TEST_F(Sounds, SoundOffAddsNoSourceAndVibrationOffPlaysNoHaptic) {
  // 2 counts as off just like 0, so a plain non-zero test in the controller would break this.
  for (int off : {0, 2}) {
    Switches().Sound = off;
    Switches().Vibration = off;
    sound->PlaySound("alert");
    sound->Vibrate(Platform::HapticKind::Warning);
    EXPECT_EQ(Sources(), 0u) << off;
    EXPECT_TRUE(haptics.Played().empty()) << off;
  }
  Switches().Vibration = 1;
  sound->Vibrate(Platform::HapticKind::SoftImpact);
  EXPECT_EQ(haptics.Played(), std::vector<Platform::HapticKind>{Platform::HapticKind::SoftImpact});
}

TEST_F(Sounds, SwitchingSoundOffLeavesWhatPlaysAlready) {
  sound->PlaySound("alert");
  Switches().Sound = 0;
  // Five frames are far less than the clip's length, so a missing source here could only come from
  // the switch.
  f.Step(5);
  EXPECT_EQ(Sources(), 1u);
}

}  // namespace
