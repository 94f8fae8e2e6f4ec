// Sound through SDL2_mixer: synthesised clips by name, channels, volume; silent when there is no device.
#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/services/DiagnosticSink.h"

#include <map>
#include <string>

struct Mix_Chunk;

namespace Platform::Sdl {

class SdlAudio : public AudioPlayer {
 public:
  explicit SdlAudio(DiagnosticSink log = {}, int channels = 16);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default output device. Without one this reports a single line and returns false;
  // the object then runs silent and every call stays safe.
  bool Open();

  void AddClips(const SoundRecipeSet& recipes) override;
  // Synthesises one recipe under its name; a clip of that name is replaced.
  void AddClip(const SoundRecipe& recipe);
  bool HasClip(std::string_view name) const override;
  // Length of a clip in seconds (0 if unknown); loops come out a cross-fade shorter than the recipe.
  float ClipSeconds(std::string_view name) const;
  int Play(std::string_view clip, float volume = 1.0f, bool loop = false, int channel = AnyChannel) override;
  void Stop(int channel) override;
  void StopAll() override;
  bool IsPlaying(int channel) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return _masterVolume; }
  bool IsSilent() const override { return !_open; }
  int ChannelCount() const { return _channels; }

 private:
  struct Clip {
    PcmClip pcm;  // kept until the device opens, then handed to the mixer and dropped
    Mix_Chunk* chunk = nullptr;
    float seconds = 0.0f;
  };
  void MakeChunk(const std::string& name, Clip& clip);

  DiagnosticSink _log;
  int _channels;
  bool _open = false;
  bool _sdlAudioStarted = false;
  float _masterVolume = 1.0f;
  std::map<std::string, Clip, std::less<>> _clips;
};

}  // namespace Platform::Sdl
