// Sound playback sequences and haptics.
#include "core/SoundController.h"

#include <cassert>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Tarvello {

// Finds clips by name and plays each on a temporary audio source, driven by a sequence that the
// async service runs; Construct must come before any sound or vibration, as it sets the pointers
// they use.
void SoundController::Construct(const Settings& settings, Services::AsyncService& asyncService,
                                GameDataStorageService& gameData, Platform::IHaptics& haptics) {
  _asyncService = &asyncService;
  _gameData = &gameData;
  _haptics = &haptics;
  for (const auto& clip : settings.clips) {
    // emplace keeps the clip already stored under a name, so with asserts compiled out the first
    // of two namesakes stays.
    [[maybe_unused]] const bool added = _clips.emplace(clip->Name(), clip).second;
    assert(added && "two sound clips share a name");
  }
}

void SoundController::PlaySound(std::string_view clipName, float volume, bool loop) {
  // Tested before the lookup, so an unlisted name goes unnoticed while sound is off.
  if (_gameData->Data().Sound != 1) return;
  const auto clip = _clips.find(clipName);
  assert(clip != _clips.end() && "a sound clip was asked for that the settings do not list");
  _asyncService->StartAsync(PlaySound(clip->second, volume, loop));
}

Platform::Sequence SoundController::PlaySound(std::shared_ptr<const Platform::AudioClip> clip, float volume,
                                              bool loop) {
  auto& added = GetGameObject().AddComponent<Platform::AudioSource>();
  // Switched off first, so playback starts at Play, once clip, loop and volume are set.
  added.SetPlayOnAwake(false);
  added.SetClip(std::move(clip));
  added.SetLoop(loop);
  added.SetVolume(volume);
  added.Play();
  // A weak handle: the sequence runs on the async object, which may outlive this one by a frame.
  Platform::Ref<Platform::AudioSource> source(added);
  while (source && source->IsPlaying()) co_await Platform::NextFrame{};
  // The source may have gone during the wait, and then nothing is left to destroy.
  if (source) GetWorld().Destroy(*source);
}

void SoundController::Vibrate(Platform::HapticKind type) {
  if (_gameData->Data().Vibration == 1) _haptics->Play(type);
}

}  // namespace Tarvello
