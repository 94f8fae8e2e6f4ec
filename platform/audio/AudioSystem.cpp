// Master volume and voice bookkeeping.
#include "platform/audio/AudioSystem.h"

#include <algorithm>

namespace Platform {

// Forwards voices and the clamped master volume to an optional output, keeping the volume so that
// an output set later receives it.
void AudioSystem::SetOutput(IAudioOutput* output) {
  _output = output;
  if (_output) _output->SetMasterVolume(_masterVolume);
}

void AudioSystem::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (_output) _output->SetMasterVolume(_masterVolume);
}

int AudioSystem::Play(const AudioClip& clip, float volume, bool loop) {
  // The id is used up even without an output, so callers still get a non-zero one.
  const int id = _nextPlaybackId++;
  if (_output) _output->Play(id, clip, volume, loop);
  return id;
}

void AudioSystem::Stop(int playbackId) {
  if (_output) _output->Stop(playbackId);
}

}  // namespace Platform
