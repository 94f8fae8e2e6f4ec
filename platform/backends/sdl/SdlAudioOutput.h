// The audio system's output on the SDL mixer: voices by playback id on mixer channels, clips synthesised from their
// recipes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio/IAudioOutput.h"
#include "platform/services/DiagnosticSink.h"

namespace Platform::Sdl {

class SdlAudio;

// A clip sounds as its recipe (see SoundRecipeReader), synthesised once, at Preload or on its first
// play; a clip without a recipe stays silent while the engine still times it. With more voices
// than channels the newest is dropped and the game keeps its timing.
class SdlAudioOutput : public IAudioOutput {
 public:
  SdlAudioOutput(SdlAudio& audio, DiagnosticSink log) : _audio(audio), _log(std::move(log)) {}

  void Preload(const AudioClip& clip);

  void Play(int playbackId, const AudioClip& clip, float volume, bool loop) override;
  void Stop(int playbackId) override;
  void SetMasterVolume(float volume) override;

  // The mixer channel a voice was given, or -1 when it got none or has been stopped.
  int ChannelOf(int playbackId) const;

 private:
  SdlAudio& _audio;
  DiagnosticSink _log;
  std::set<std::string, std::less<>> _unplayable;  // clips whose recipe could not be read, reported once
  std::map<int, int> _channelOfVoice;              // playback id -> channel; a channel's newest voice owns it
};

}  // namespace Platform::Sdl
