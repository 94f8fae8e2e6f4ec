// Turns a SoundRecipe into 16-bit mono PCM, deterministically (the same recipe always gives the same samples).
#include "platform/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a square wave over one sample either side, which removes most of the harsh
// aliasing a naive square has at high pitches.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

void RenderSegment(const SoundSegment& segment, int sampleRate, std::uint32_t seed, std::vector<float>& mix) {
  const float rate = static_cast<float>(sampleRate);
  const auto first = static_cast<size_t>(std::lround(std::max(segment.start, 0.0f) * rate));
  const auto count = static_cast<size_t>(std::lround(std::max(segment.duration, 0.0f) * rate));
  if (count == 0) return;
  if (mix.size() < first + count) mix.resize(first + count, 0.0f);

  const float attack = std::max(segment.attack * rate, 1.0f);
  const float decay = std::max(segment.decay * rate, 1.0f);
  const float lowpass = segment.lowpassHz > 0.0f ? 1.0f - std::exp(-TwoPi * segment.lowpassHz / rate) : 1.0f;
  std::uint32_t noise = seed ? seed : 0x9E3779B9u;
  float phase = 0.0f;
  float filtered = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    const float hz = segment.startHz + (segment.endHz - segment.startHz) * progress;
    const float dt = std::clamp(hz / rate, 0.0f, 0.5f);
    float value = 0.0f;
    switch (segment.waveform) {
      case Waveform::Sine:
        value = std::sin(TwoPi * phase);
        break;
      case Waveform::Square:
        value = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
        break;
      case Waveform::Triangle:
        value = 1.0f - 4.0f * std::abs(phase - 0.5f);
        break;
      case Waveform::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        value = static_cast<float>(noise) / 2147483648.0f - 1.0f;
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    filtered += (value - filtered) * lowpass;

    const float fromStart = static_cast<float>(i);
    const float toEnd = static_cast<float>(count - i);
    float envelope = std::min(fromStart / attack, 1.0f);
    const float release = std::min(toEnd / decay, 1.0f);
    envelope *= release * release;  // a curved fade sounds like a natural ring-out, a straight one like a cut
    mix[first + i] += filtered * envelope * segment.volume;
  }
}

}  // namespace

float SoundSynthesizer::LoopCrossfadeSeconds(const SoundRecipe& recipe) {
  return recipe.loop ? std::min(0.05f, recipe.Duration() * 0.25f) : 0.0f;
}

PcmClip SoundSynthesizer::Render(const SoundRecipe& recipe, int sampleRate) {
  PcmClip clip;
  clip.sampleRate = sampleRate;
  std::vector<float> mix(static_cast<size_t>(std::lround(recipe.Duration() * static_cast<float>(sampleRate))), 0.0f);
  std::uint32_t seed = 0x2545F491u;
  for (const SoundSegment& segment : recipe.segments) {
    RenderSegment(segment, sampleRate, seed, mix);
    seed = seed * 1664525u + 1013904223u;  // each noise layer its own sequence, or layers would cancel or double
  }

  const auto fade = static_cast<size_t>(std::lround(LoopCrossfadeSeconds(recipe) * static_cast<float>(sampleRate)));
  if (fade > 0 && mix.size() > fade * 2) {
    // Blend the tail into the head and drop the tail: playback wraps from the last sample straight
    // into what the tail would have continued with, so there is no click at the seam.
    const size_t tail = mix.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(fade);
      mix[i] = mix[i] * t + mix[tail + i] * (1.0f - t);
    }
    mix.resize(tail);
  }

  clip.samples.reserve(mix.size());
  for (float value : mix) {
    // tanh keeps quiet material untouched and rounds off peaks when layers pile up, instead of clipping.
    const float shaped = std::tanh(value * recipe.volume);
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(shaped * 32767.0f)));
  }
  return clip;
}

}  // namespace Platform
