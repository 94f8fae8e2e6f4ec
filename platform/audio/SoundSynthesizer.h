// Turns a SoundRecipe into 16-bit mono PCM, deterministically (the same recipe always gives the same samples).
#pragma once

#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace Platform {

struct PcmClip {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;  // mono

  float Seconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

class SoundSynthesizer {
 public:
  static constexpr int DefaultSampleRate = 44100;
  // Length of the cross-fade that joins a looping clip's end to its start; a loop comes out this much
  // shorter than its recipe's Duration().
  static float LoopCrossfadeSeconds(const SoundRecipe& recipe);

  static PcmClip Render(const SoundRecipe& recipe, int sampleRate = DefaultSampleRate);
};

}  // namespace Platform
