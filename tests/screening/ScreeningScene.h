// A headless scene for the screening tests: a container with the sound controller and the async object.
#pragma once

#include <memory>
#include <string>

#include "core/SoundController.h"
#include "core/services/AsyncService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/storage/MemoryPreferenceStore.h"

namespace ScreeningTests {

// Sound and vibration are on (a fresh store), every clip the game plays exists, and what plays is
// recorded. `frameSeconds` lets a test pick a frame time that divides its waits exactly.
struct ScreeningScene {
  explicit ScreeningScene(double frameSeconds = 1.0 / 60.0) : backend(frameSeconds) {
    world.Audio().SetOutput(&audio);
    container.BindInstance(container);
    container.BindInstance<Platform::IPreferenceStore>(store);
    container.BindInstance(log);
    container.BindInstance<Platform::IHaptics>(haptics);
    for (std::string_view clip : Tarvello::SoundController::GameClips)
      soundSettings.clips.push_back(std::make_shared<Platform::AudioClip>(std::string(clip), 0.25f));
    container.BindInstance(soundSettings);
    container.BindNewComponentOnNewGameObject<Tarvello::Services::AsyncService>();
    container.BindSingle<Tarvello::GameDataStorageService>();
    Platform::GameObject& object = world.CreateGameObject("SoundController");
    container.BindInstance(object.AddComponent<Tarvello::SoundController>());
    container.InjectGameObject(object);
  }
  ~ScreeningScene() { world.Audio().SetOutput(nullptr); }

  // An inactive object to add components to; Activate injects them, as the scene root does before Awake.
  Platform::GameObject& Object(std::string name) {
    Platform::GameObject& object = world.CreateGameObject(std::move(name));
    object.SetActive(false);
    return object;
  }
  void Activate(Platform::GameObject& object) {
    container.InjectGameObject(object);
    object.SetActive(true);
  }
  void Step(int frames = 1) { engine.Run(frames); }
  double Now() const { return world.GetTime().time; }
  int Plays(std::string_view clip) const {
    int plays = 0;
    for (const auto& call : audio.Calls())
      if (call.kind == Platform::RecordingAudioOutput::Call::Kind::Play && call.clip == clip) ++plays;
    return plays;
  }

  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine{world, backend};
  Platform::RecordingAudioOutput audio;
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  Platform::RecordingHaptics haptics;
  Tarvello::SoundController::Settings soundSettings;
  Platform::Container container{world};
};

}  // namespace ScreeningTests
