// The audio system's output on the SDL mixer: voices by playback id on mixer channels, clips synthesised from their
// recipes.
#include "platform/backends/sdl/SdlAudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipeReader.h"
#include "platform/backends/sdl/SdlAudio.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentNode.h"

namespace Platform::Sdl {

void SdlAudioOutput::Preload(const AudioClip& clip) {
  if (!clip.Recipe() || _audio.HasClip(clip.Name()) || _unplayable.contains(clip.Name())) return;
  try {
    // Content checked the recipe when it was loaded; a clip made elsewhere may still carry a bad one.
    _audio.AddClip(SoundRecipeReader::Read(ContentNode(ContentJson(*clip.Recipe()), clip.Name()), clip.Name()));
  } catch (const ContentError& error) {
    _unplayable.insert(clip.Name());
    Report(_log, std::string("audio: clip ") + clip.Name() + " stays silent: " + error.what());
  }
}

void SdlAudioOutput::Play(int playbackId, const AudioClip& clip, float volume, bool loop) {
  // Nothing sounds before the device is open (during the first frame, or with no device at all):
  // making the clip then only held up the first frame, by 15 to 20 ms for an ambience loop. It is
  // made when it is preloaded, once the first frame is up.
  if (_audio.IsSilent()) return;
  Preload(clip);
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
