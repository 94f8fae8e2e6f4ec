// The audio system's output on the SDL mixer: voices by playback id on mixer channels, clips by name.
#include "platform/backends/sdl/SdlAudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/backends/sdl/SdlAudio.h"

namespace Platform::Sdl {

void SdlAudioOutput::AddSounds(const std::vector<SoundRecipe>& sounds) {
  for (const SoundRecipe& sound : sounds) _audio.AddClip(sound);
}

void SdlAudioOutput::Play(int playbackId, const AudioClip& clip, float volume, bool loop) {
  const int channel = _audio.Play(clip.Name(), volume, loop);
  if (channel < 0) return;
  // The mixer reuses a channel once its voice has ended: the older voice gives it up, so stopping
  // that voice later cannot cut the new one.
  std::erase_if(_channelOfVoice, [channel](const auto& entry) { return entry.second == channel; });
  _channelOfVoice[playbackId] = channel;
}

void SdlAudioOutput::Stop(int playbackId) {
  const auto it = _channelOfVoice.find(playbackId);
  if (it == _channelOfVoice.end()) return;
  _audio.Stop(it->second);
  _channelOfVoice.erase(it);
}

void SdlAudioOutput::SetMasterVolume(float volume) { _audio.SetMasterVolume(volume); }

int SdlAudioOutput::ChannelOf(int playbackId) const {
  const auto it = _channelOfVoice.find(playbackId);
  return it == _channelOfVoice.end() ? -1 : it->second;
}

}  // namespace Platform::Sdl
