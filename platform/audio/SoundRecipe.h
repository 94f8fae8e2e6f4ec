// A sound described as timed tone and noise segments, synthesised at start instead of loaded from files.
#pragma once

#include <string>
#include <vector>

namespace Platform {

enum class Waveform { Sine, Square, Triangle, Noise };

struct SoundSegment {
  Waveform waveform = Waveform::Sine;
  float startHz = 440.0f;  // the pitch glides linearly from startHz to endHz; noise ignores both
  float endHz = 440.0f;
  float start = 0.0f;      // seconds from the start of the clip; segments may overlap (chords, layers)
  float duration = 0.1f;   // seconds
  float attack = 0.005f;   // seconds of fade-in; a few milliseconds stops clicks
  float decay = 0.05f;     // seconds of fade-out at the end of the segment
  float volume = 1.0f;     // 0..1
  float lowpassHz = 0.0f;  // 0 = off; softens squares and turns white noise into rumble or hiss
};

struct SoundRecipe {
  std::string name;
  std::vector<SoundSegment> segments;
  bool loop = false;    // ambiences: the end is cross-faded into the start so the loop has no seam
  float volume = 1.0f;  // applied to the whole mix

  float Duration() const {
    float end = 0.0f;
    for (const SoundSegment& s : segments) end = s.start + s.duration > end ? s.start + s.duration : end;
    return end;
  }
};

}  // namespace Platform
