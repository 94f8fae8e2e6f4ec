// An audio output that plays nothing and keeps nothing: the sound of a run nobody hears.
#pragma once

#include "platform/audio/IAudioOutput.h"

namespace Platform {

// Unlike RecordingAudioOutput it holds no log, so a long headless run (the soak, a balance report)
// does not grow with every sound it plays.
class SilentAudioOutput : public IAudioOutput {
 public:
  void Play(int, const AudioClip&, float, bool) override {}
  void Stop(int) override {}
  void SetMasterVolume(float) override {}
};

}  // namespace Platform
