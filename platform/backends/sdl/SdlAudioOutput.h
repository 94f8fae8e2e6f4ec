// The audio system's output on the SDL mixer: voices by playback id on mixer channels, clips by name.
#pragma once

#include <map>
#include <vector>

#include "platform/audio/IAudioOutput.h"
#include "platform/audio/SoundRecipe.h"

namespace Platform::Sdl {

class SdlAudio;

// A clip sounds as the synthesised sound of the same name; a clip with no sound stays silent (the
// engine still times it). More voices than channels: the newest is dropped, the game keeps its timing.
class SdlAudioOutput : public IAudioOutput {
 public:
  explicit SdlAudioOutput(SdlAudio& audio) : _audio(audio) {}

  void AddSounds(const std::vector<SoundRecipe>& sounds);

  void Play(int playbackId, const AudioClip& clip, float volume, bool loop) override;
  void Stop(int playbackId) override;
  void SetMasterVolume(float volume) override;

  // The mixer channel a voice was given, or -1 when it got none or has been stopped.
  int ChannelOf(int playbackId) const;

 private:
  SdlAudio& _audio;
  std::map<int, int> _channelOfVoice;  // playback id -> channel; a channel's newest voice owns it
};

}  // namespace Platform::Sdl
