// Sound recipes: builder timing, synthesis that sounds as described, seamless loops, WAV round trips.
#include "platform/audio/SoundRecipeSet.h"
#include "platform/audio/SoundSynthesizer.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace Platform {
namespace {

// Loudness of samples [from, to) as a fraction of full scale; a full-scale sine gives about 0.707.
// The end is cut to the sample count, so the default covers the whole clip, and an empty or
// reversed range gives 0 instead of dividing by zero.
double Rms(const std::vector<std::int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0.0;
}

// Counts sign changes, with zero taken as positive. A steady tone changes sign twice a cycle, so
// one second of 440 Hz gives about 880. Fewer than two samples give 0.
int ZeroCrossings(const std::vector<std::int16_t>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return n;
}

TEST(SoundRecipeSetTest, SegmentsFollowOnLayerAndRest) {
  SoundRecipeSet set;
  set.Add("cue")
      .Tone(Waveform::Sine, 400, 400, 0.2f)
      .With(Waveform::Sine, 600, 600, 0.5f)  // longer layer pushes the next tone back
      .Tone(Waveform::Square, 300, 300, 0.1f)
      .Rest(0.25f)
      .Tone(Waveform::Triangle, 200, 200, 0.1f);
  // This refers to the recipe held by the set, so it must not be used once the name is added again
  // below; the last check looks it up afresh.
  const SoundRecipe& r = *set.Find("cue");
  // A rest adds time but no segment. The first tone ends at 0.2 s and its layer at 0.5, so the
  // square runs from 0.5 to 0.6, and 0.25 s of rest puts the triangle at 0.85.
  ASSERT_EQ(r.segments.size(), 4u);
  EXPECT_FLOAT_EQ(r.segments[0].start, 0.0f);
  EXPECT_FLOAT_EQ(r.segments[1].start, 0.0f);
  EXPECT_FLOAT_EQ(r.segments[2].start, 0.5f);
  EXPECT_FLOAT_EQ(r.segments[3].start, 0.85f);
  EXPECT_FLOAT_EQ(r.Duration(), 0.95f);

  set.Add("cue").Tone(Waveform::Sine, 1, 1, 1.0f);
  EXPECT_EQ(set.Recipes().size(), 1u) << "adding a name again replaces it";
  EXPECT_EQ(set.Find("cue")->segments.size(), 1u);
}

TEST(SoundSynthesizerTest, ToneHasItsPitchLengthAndSoftEnds) {
  SoundRecipeSet set;
  set.Add("a").Tone(Waveform::Sine, 440, 440, 1.0f).Envelope(0.01f, 0.05f);
  const PcmClip clip = SoundSynthesizer::Render(*set.Find("a"));
  EXPECT_EQ(clip.samples.size(), 44100u);
  EXPECT_NEAR(ZeroCrossings(clip.samples), 880, 4);
  EXPECT_GT(Rms(clip.samples), 0.5);
  EXPECT_LT(std::abs(clip.samples.front()), 100) << "no click at the start";
  EXPECT_LT(std::abs(clip.samples.back()), 100) << "no click at the end";

  set.Add("glide").Tone(Waveform::Sine, 200, 800, 1.0f);
  const PcmClip glide = SoundSynthesizer::Render(*set.Find("glide"));
  // 11025 samples are a quarter of a second. An even glide from 200 to 800 Hz averages about 275
  // Hz in the first quarter and 725 Hz in the last, so a factor of two leaves some room.
  const std::vector<std::int16_t> early(glide.samples.begin(), glide.samples.begin() + 11025);
  const std::vector<std::int16_t> late(glide.samples.end() - 11025, glide.samples.end());
  EXPECT_GT(ZeroCrossings(late), ZeroCrossings(early) * 2) << "the pitch should rise";
}

TEST(SoundSynthesizerTest, WaveformsAndFiltersSoundDifferent) {
  auto render = [](Waveform w, float lowpass) {
    SoundRecipeSet set;
    set.Add("x").Tone(w, 300, 300, 0.5f).Lowpass(lowpass).Gain(0.5f);
    return SoundSynthesizer::Render(*set.Find("x"));
  };
  const PcmClip noise = render(Waveform::Noise, 0);
  const PcmClip rumble = render(Waveform::Noise, 200);
  EXPECT_GT(Rms(noise.samples), 0.1);
  EXPECT_GT(ZeroCrossings(noise.samples), ZeroCrossings(rumble.samples) * 4) << "low-pass should remove the hiss";
  // The lambda builds a new set for each render, so equal samples mean the noise does not depend
  // on earlier renders.
  EXPECT_EQ(render(Waveform::Noise, 0).samples, noise.samples) << "the same recipe must always give the same samples";
  // A square carries more energy than a sine of the same level.
  EXPECT_GT(Rms(render(Waveform::Square, 0).samples), Rms(render(Waveform::Sine, 0).samples) * 1.2);
}

TEST(SoundSynthesizerTest, LoopsJoinWithoutASeam) {
  SoundRecipeSet set;
  // The pitch differs between start and end and there is no fade to hide the join, so simply
  // cutting the clip would be likely to leave a jump.
  set.Add("hum").Tone(Waveform::Sine, 97, 131, 1.0f).Envelope(0.0f, 0.0f).Loop();
  const SoundRecipe& recipe = *set.Find("hum");
  const PcmClip clip = SoundSynthesizer::Render(recipe);
  EXPECT_NEAR(clip.Seconds(), recipe.Duration() - SoundSynthesizer::LoopCrossfadeSeconds(recipe), 1e-3f);
  // Wrapping from the last sample to the first is no bigger a step than the waveform's own steps.
  int largestStep = 0;
  for (size_t i = 1; i < clip.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
  EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep * 2);
  // And the loop stays loud through the join instead of dipping.
  EXPECT_GT(Rms(clip.samples, 0, 2205), Rms(clip.samples) * 0.6);
}

TEST(WavFileTest, RoundTripsAndRejectsOtherData) {
  PcmClip clip;
  clip.sampleRate = 22050;
  clip.samples = {0, 1, -1, 32767, -32768, 1234};
  const std::vector<std::uint8_t> bytes = WavFile::Encode(clip);
  // A 44-byte header plus six 16-bit samples. The samples include both extremes of the range, so
  // clipping or a lost sign would show in the round trip.
  EXPECT_EQ(bytes.size(), 44u + 12u);
  const std::optional<PcmClip> back = WavFile::Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sampleRate, 22050);
  EXPECT_EQ(back->samples, clip.samples);

  std::vector<std::uint8_t> stereo = bytes;
  stereo[22] = 2;  // channel count
  EXPECT_FALSE(WavFile::Decode(stereo));
  EXPECT_FALSE(WavFile::Decode({'R', 'I', 'F', 'F'}));
  // Four bytes are two samples: the header still promises 12 bytes of sound, but only 8 follow.
  std::vector<std::uint8_t> truncated(bytes.begin(), bytes.end() - 4);
  EXPECT_FALSE(WavFile::Decode(truncated));
}

}  // namespace
}  // namespace Platform
