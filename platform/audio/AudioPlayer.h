// What the game needs from any sound output: clips by name, channels, volume. Backends may be silent.
#pragma once

#include "platform/audio/SoundRecipeSet.h"

#include <string_view>

namespace Platform {

class AudioPlayer {
 public:
  static constexpr int AnyChannel = -1;

  virtual ~AudioPlayer() = default;
  // Synthesises every recipe in the set; a clip of an existing name is replaced.
  virtual void AddClips(const SoundRecipeSet& recipes) = 0;
  virtual bool HasClip(std::string_view name) const = 0;
  // Returns the channel used, or -1 when nothing plays (unknown clip, silent mode, no free channel).
  virtual int Play(std::string_view clip, float volume = 1.0f, bool loop = false, int channel = AnyChannel) = 0;
  virtual void Stop(int channel) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(int channel) const = 0;
  virtual void SetMasterVolume(float volume) = 0;  // 0..1
  virtual float MasterVolume() const = 0;
  // True when no device could be opened: every call still works and simply makes no sound.
  virtual bool IsSilent() const = 0;
};

}  // namespace Platform
