// Sound through SDL2_mixer: synthesised clips by name, channels, volume; silent when there is no device.
#include "platform/backends/sdl/SdlAudio.h"

#include "platform/audio/WavFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio(DiagnosticSink log, int channels) : _log(std::move(log)), _channels(std::max(channels, 1)) {}

SdlAudio::~SdlAudio() {
  if (_open) Mix_HaltChannel(-1);
  for (auto& entry : _clips)
    if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
  if (_open) Mix_CloseAudio();
  if (_sdlAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
  if (_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Report(_log, std::string("audio: no sound device (") + SDL_GetError() + "); running silent");
    return false;
  }
  _sdlAudioStarted = true;
  // A 1024-frame buffer is about 23 ms: short enough that a cue lands with the action it belongs to.
  if (Mix_OpenAudio(SoundSynthesizer::DefaultSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Report(_log, std::string("audio: cannot open the sound device (") + Mix_GetError() + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _sdlAudioStarted = false;
    return false;
  }
  _open = true;
  Mix_AllocateChannels(_channels);
  Mix_MasterVolume(MixerVolume(_masterVolume));
  for (auto& entry : _clips) MakeChunk(entry.first, entry.second);
  return true;
}

void SdlAudio::MakeChunk(const std::string& name, Clip& clip) {
  if (!_open || clip.chunk || clip.pcm.samples.empty()) return;
  // Going through a WAV image lets the mixer convert rate and channels to whatever the device took.
  const std::vector<std::uint8_t> wav = WavFile::Encode(clip.pcm);
  SDL_RWops* stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  clip.chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
  if (!clip.chunk) Report(_log, "audio: cannot load clip " + name + ": " + Mix_GetError());
  clip.pcm = PcmClip{};
}

void SdlAudio::AddClips(const SoundRecipeSet& recipes) {
  for (const SoundRecipe& recipe : recipes.Recipes()) AddClip(recipe);
}

void SdlAudio::AddClip(const SoundRecipe& recipe) {
  Clip& clip = _clips[recipe.name];
  if (clip.chunk) {
    // Halt anything still playing the old chunk before it is freed.
    for (int channel = 0; _open && channel < _channels; ++channel)
      if (Mix_GetChunk(channel) == clip.chunk) Mix_HaltChannel(channel);
    Mix_FreeChunk(clip.chunk);
    clip.chunk = nullptr;
  }
  clip.pcm = SoundSynthesizer::Render(recipe);
  clip.seconds = clip.pcm.Seconds();
  MakeChunk(recipe.name, clip);
}

bool SdlAudio::HasClip(std::string_view name) const { return _clips.find(name) != _clips.end(); }

float SdlAudio::ClipSeconds(std::string_view name) const {
  const auto it = _clips.find(name);
  return it == _clips.end() ? 0.0f : it->second.seconds;
}

int SdlAudio::Play(std::string_view name, float volume, bool loop, int channel) {
  if (!_open) return -1;
  const auto it = _clips.find(name);
  if (it == _clips.end() || !it->second.chunk) return -1;
  if (channel == AnyChannel) {
    // Pick the channel ourselves so its volume is set before the first sample is mixed.
    for (int candidate = 0; candidate < _channels && channel == AnyChannel; ++candidate)
      if (!Mix_Playing(candidate)) channel = candidate;
    if (channel == AnyChannel) return -1;
  } else if (channel < 0 || channel >= _channels) {
    return -1;
  }
  Mix_HaltChannel(channel);
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, it->second.chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(int channel) {
  if (_open && channel >= 0 && channel < _channels) Mix_HaltChannel(channel);
}

void SdlAudio::StopAll() {
  if (_open) Mix_HaltChannel(-1);
}

bool SdlAudio::IsPlaying(int channel) const {
  return _open && channel >= 0 && channel < _channels && Mix_Playing(channel) != 0;
}

void SdlAudio::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
  if (_open) Mix_MasterVolume(MixerVolume(_masterVolume));
}

}  // namespace Platform::Sdl
