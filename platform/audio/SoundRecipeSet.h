// Builds a named set of SoundRecipes with short chained calls, as game content declares its sounds.
#pragma once

#include "platform/audio/SoundRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// sounds.Add("beep").Tone(Waveform::Sine, 880, 880, 0.12f).Envelope(0.005f, 0.06f);
// sounds.Add("chime").Tone(Waveform::Sine, 660, 660, 0.3f).With(Waveform::Sine, 990, 990, 0.3f);
// sounds.Add("hum").Noise(2.0f).Lowpass(300).Loop();
class SoundRecipeSet {
 public:
  class Builder {
   public:
    // A segment that starts where the previous one ends (plus any Rest).
    Builder& Tone(Waveform waveform, float startHz, float endHz, float seconds);
    Builder& Noise(float seconds) { return Tone(Waveform::Noise, 0.0f, 0.0f, seconds); }
    // A segment that starts together with the previous one, for chords and layered textures.
    Builder& With(Waveform waveform, float startHz, float endHz, float seconds);
    // Silence before the next Tone.
    Builder& Rest(float seconds);
    // These change the most recent segment.
    Builder& Envelope(float attackSeconds, float decaySeconds);
    Builder& Gain(float volume);
    Builder& Lowpass(float hz);
    // These change the whole recipe.
    Builder& Loop(bool loop = true);
    Builder& Volume(float volume);

    const SoundRecipe& Recipe() const { return _set->_recipes[_index]; }

   private:
    friend class SoundRecipeSet;
    Builder(SoundRecipeSet* set, size_t index) : _set(set), _index(index) {}
    SoundRecipe& Edit() { return _set->_recipes[_index]; }
    SoundSegment* Last();

    SoundRecipeSet* _set;
    size_t _index;
    float _cursor = 0.0f;  // where the next sequential segment starts
  };

  // Starts a recipe, replacing any earlier one of the same name.
  Builder Add(std::string name);
  const SoundRecipe* Find(std::string_view name) const;
  const std::vector<SoundRecipe>& Recipes() const { return _recipes; }

 private:
  std::vector<SoundRecipe> _recipes;
};

}  // namespace Platform
