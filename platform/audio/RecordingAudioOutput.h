// The headless audio output: plays nothing and keeps a log of every call, for tests and diagnostics.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/IAudioOutput.h"

namespace Platform {

class RecordingAudioOutput : public IAudioOutput {
 public:
  struct Call {
    enum class Kind { Play, Stop, MasterVolume };
    Kind kind;
    int playbackId = 0;   // Play and Stop
    std::string clip;     // Play
    float volume = 0.0f;  // Play: the voice's volume; MasterVolume: the new master volume
    bool loop = false;    // Play
  };

  void Play(int playbackId, const AudioClip& clip, float volume, bool loop) override;
  void Stop(int playbackId) override;
  void SetMasterVolume(float volume) override;

  const std::vector<Call>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

 private:
  std::vector<Call> _calls;
};

}  // namespace Platform
