// Builds a named set of SoundRecipes with short chained calls, as game content declares its sounds.
#include "platform/audio/SoundRecipeSet.h"

#include <algorithm>

namespace Platform {

// Stores recipes by name and lets chained Builder calls append and adjust segments. A Builder
// keeps the set's address and an index, so it survives growth of the vector but needs the set to
// stay in place. Its cursor marks where the next Tone begins; Tone, With and Rest can move it,
// while Envelope, Gain and Lowpass touch only the last segment. Adding an existing name resets
// that recipe in its slot.
SoundRecipeSet::Builder SoundRecipeSet::Add(std::string name) {
  for (size_t i = 0; i < _recipes.size(); ++i) {
    if (_recipes[i].name == name) {
      _recipes[i] = SoundRecipe{std::move(name), {}, false, 1.0f};
      return Builder(this, i);
    }
  }
  _recipes.push_back(SoundRecipe{std::move(name), {}, false, 1.0f});
  return Builder(this, _recipes.size() - 1);
}

const SoundRecipe* SoundRecipeSet::Find(std::string_view name) const {
  for (const SoundRecipe& recipe : _recipes)
    if (recipe.name == name) return &recipe;
  return nullptr;
}

// Null before the first segment, which makes the per-segment setters do nothing. The pointer is
// good only until another segment is added.
SoundSegment* SoundRecipeSet::Builder::Last() {
  auto& segments = Edit().segments;
  return segments.empty() ? nullptr : &segments.back();
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Tone(Waveform waveform, float startHz, float endHz, float seconds) {
  SoundSegment segment;
  segment.waveform = waveform;
  segment.startHz = startHz;
  segment.endHz = endHz;
  segment.start = _cursor;
  // A negative length counts as 0, so the cursor never moves backwards.
  segment.duration = std::max(seconds, 0.0f);
  // Short blips get a proportionally short fade so they keep their snap.
  segment.decay = std::min(segment.decay, segment.duration * 0.5f);
  Edit().segments.push_back(segment);
  _cursor = segment.start + segment.duration;
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::With(Waveform waveform, float startHz, float endHz, float seconds) {
  // Read before Tone appends, because Last() then means the new layer. After a 0.3 s tone at 0, a
  // 0.5 s layer starts at 0 and moves the cursor to 0.5; a 0.1 s layer leaves it at 0.3.
  const float start = Last() ? Last()->start : _cursor;
  const float cursor = _cursor;
  Tone(waveform, startHz, endHz, seconds);
  Last()->start = start;
  // A layer longer than what it joins pushes the next sequential segment back; a shorter one does not.
  _cursor = std::max(cursor, start + Last()->duration);
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Rest(float seconds) {
  _cursor += std::max(seconds, 0.0f);
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Envelope(float attackSeconds, float decaySeconds) {
  if (SoundSegment* s = Last()) {
    s->attack = std::max(attackSeconds, 0.0f);
    s->decay = std::max(decaySeconds, 0.0f);
  }
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Gain(float volume) {
  if (SoundSegment* s = Last()) s->volume = std::clamp(volume, 0.0f, 1.0f);
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Lowpass(float hz) {
  if (SoundSegment* s = Last()) s->lowpassHz = std::max(hz, 0.0f);
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Loop(bool loop) {
  Edit().loop = loop;
  return *this;
}

SoundRecipeSet::Builder& SoundRecipeSet::Builder::Volume(float volume) {
  Edit().volume = std::clamp(volume, 0.0f, 1.0f);
  return *this;
}

}  // namespace Platform
