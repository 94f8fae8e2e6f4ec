// Where the audio system sends sound: the window backend's mixer, or a recorder in headless runs.
#pragma once

namespace Platform {

class AudioClip;

// Fire-and-forget: the engine keeps every source's timing itself (in game time), so an output only
// starts and stops voices. Each Play carries a fresh playback id; Stop names one that was played
// (it may have ended on its own already). Volumes are 0..1; a voice sounds at volume x master.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  virtual void Play(int playbackId, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int playbackId) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace Platform
