// The world's sound: master volume, playback ids, and the output that voices are sent to.
#pragma once

#include "platform/audio/IAudioOutput.h"

namespace Platform {

class AudioClip;

// Owned by the World (`world.Audio()`), so it lives across scene loads and every audio source
// reaches it without injection. With no output set, sources keep their timing and nothing sounds.
class AudioSystem {
 public:
  // The output must outlive the world, or be unset before it goes. The master volume is sent to it at once.
  void SetOutput(IAudioOutput* output);

  float MasterVolume() const { return _masterVolume; }
  // Clamped to 0..1.
  void SetMasterVolume(float volume);

  // Starts a voice and returns its playback id (never 0).
  int Play(const AudioClip& clip, float volume, bool loop);
  void Stop(int playbackId);

 private:
  IAudioOutput* _output = nullptr;
  float _masterVolume = 1.0f;
  int _nextPlaybackId = 1;
};

}  // namespace Platform
