// Sound output: clips from recipes reach the device, and a machine without one runs silent without fuss.
#include "platform/audio/SoundRecipeSet.h"
#include "platform/audio/WavFile.h"
#include "platform/backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include "tests/gl/ScopedEnv.h"

#include <SDL.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Sdl {
namespace {

// The kind of set the game declares: short cues plus a looping ambience.
SoundRecipeSet DemoSounds() {
  SoundRecipeSet sounds;
  sounds.Add("beep").Tone(Waveform::Sine, 880, 880, 0.12f).Envelope(0.004f, 0.05f).Gain(0.7f);
  // The steps play one after another, so the clip lasts 0.15 + 0.05 + 0.15 = 0.35 s, the length
  // the expectations table below holds it to.
  sounds.Add("alert")
      .Tone(Waveform::Square, 660, 660, 0.15f)
      .Lowpass(3000)
      .Rest(0.05f)
      .Tone(Waveform::Square, 660, 660, 0.15f)
      .Lowpass(3000);
  // A With tone sounds together with the one before it: two 0.35 s tones make a 0.35 s clip, not
  // 0.7 s.
  sounds.Add("chime")
      .Tone(Waveform::Sine, 784, 784, 0.35f)
      .Envelope(0.005f, 0.3f)
      .With(Waveform::Sine, 1175, 1175, 0.35f)
      .Envelope(0.005f, 0.3f)
      .Gain(0.5f);
  sounds.Add("buzz").Tone(Waveform::Square, 140, 110, 0.4f).Lowpass(900).Gain(0.6f);
  // The pitch climbs from 600 to 950 and falls back, so the end of the loop meets its start at the
  // same pitch.
  sounds.Add("siren").Tone(Waveform::Triangle, 600, 950, 0.5f).Tone(Waveform::Triangle, 950, 600, 0.5f).Loop();
  sounds.Add("hall")
      .Noise(2.0f)
      .Lowpass(500)
      .Envelope(0.2f, 0.2f)
      .Gain(0.4f)
      .With(Waveform::Sine, 110, 110, 2.0f)
      .Gain(0.1f)
      .Loop();
  return sounds;
}

// Root mean square as a fraction of 16-bit full scale: a clip holding 16384 throughout gives 0.5.
// An empty clip counts as silence, which also avoids dividing by zero.
double Rms(const std::vector<std::int16_t>& samples) {
  double sum = 0.0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

using Testing::ScopedEnv;

TEST(SdlAudioTest, WithoutADeviceItRunsSilentAfterOneLine) {
  // SDL picks its driver when audio is initialised, so the variable must be set before Open.
  // Declared first, it is also restored last, after the audio object is gone.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  std::vector<std::string> lines;
  SdlAudio audio([&](std::string_view line) { lines.emplace_back(line); });
  EXPECT_FALSE(audio.Open());
  EXPECT_TRUE(audio.IsSilent());
  audio.AddClips(DemoSounds());
  EXPECT_TRUE(audio.HasClip("beep"));
  EXPECT_EQ(audio.Play("beep"), -1);
  EXPECT_FALSE(audio.IsPlaying(0));
  // These calls must be harmless with no device, and the line count below proves that none of
  // them, nor the failed Play, reports again.
  audio.Stop(0);
  audio.StopAll();
  audio.SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.5f);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("silent"), std::string::npos) << lines[0];
}

TEST(SdlAudioTest, PlaysOnChannelsAndStops) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Four channels are numbered 0 to 3, which makes 3 the last valid one and 9 out of range further
  // down.
  SdlAudio audio({}, 4);
  ASSERT_TRUE(audio.Open()) << SDL_GetError();
  audio.AddClips(DemoSounds());
  EXPECT_EQ(audio.Play("no-such-clip"), -1);

  const int ambience = audio.Play("hall", 0.4f, true, 3);
  EXPECT_EQ(ambience, 3);
  const int cue = audio.Play("beep");
  EXPECT_GE(cue, 0);
  EXPECT_NE(cue, 3) << "a free channel must not steal the busy one";
  EXPECT_TRUE(audio.IsPlaying(3));

  // More than three times the cue's 0.12 s, leaving slack for device buffering and a busy machine.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(audio.IsPlaying(cue)) << "a 0.12 s cue should be over";
  EXPECT_TRUE(audio.IsPlaying(3)) << "a looping ambience keeps going";
  audio.Stop(3);
  EXPECT_FALSE(audio.IsPlaying(3));
  EXPECT_EQ(audio.Play("beep", 1.0f, false, 9), -1) << "out-of-range channel";
}

TEST(SdlAudioTest, PlayedClipReachesTheOutput) {
  // SDL's disk driver writes what the mixer outputs to a file, in real time.
  const std::string raw =
      (std::filesystem::temp_directory_path() / ("checkpoint-audio-" + std::to_string(::getpid()) + ".raw")).string();
  // Both variables must be in place before Open. The process id in the file name keeps parallel
  // runs from overwriting each other's recording.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", raw.c_str());
  {
    // The inner block destroys the audio object before the recording is read back.
    SdlAudio audio;
    ASSERT_TRUE(audio.Open()) << SDL_GetError();
    audio.AddClips(DemoSounds());
    ASSERT_GE(audio.Play("chime"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  std::ifstream in(raw, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(raw);
  // Two bytes make one sample, and an odd trailing byte is dropped. Copying with memcpy avoids
  // reading the char buffer through a pointer of another type.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  ASSERT_GT(samples.size(), 4000u);
  // Any silence recorded around the chime lowers this average, so the limit sits below the 0.03
  // asked of a bare clip.
  EXPECT_GT(Rms(samples), 0.02) << "the device received silence";
}

TEST(SdlAudioTest, DemoClipsAreAudibleAndAsLongAsTheirRecipes) {
  const SoundRecipeSet sounds = DemoSounds();
  struct Expectation {
    const char* name;
    float seconds;
  };
  // Loops lose their cross-fade (up to 50 ms) to the seam.
  const Expectation expectations[] = {{"beep", 0.12f}, {"alert", 0.35f}, {"chime", 0.35f},
                                      {"buzz", 0.4f},  {"siren", 0.95f}, {"hall", 1.95f}};
  for (const Expectation& e : expectations) {
    const SoundRecipe* recipe = sounds.Find(e.name);
    ASSERT_NE(recipe, nullptr) << e.name;
    const PcmClip clip = SoundSynthesizer::Render(*recipe);
    EXPECT_NEAR(clip.Seconds(), e.seconds, 0.002f) << e.name;
    EXPECT_GT(Rms(clip.samples), 0.03) << e.name << " is (nearly) silent";
  }

  // Dump one to a WAV and, where sox is installed, let an independent tool measure it too.
  const std::string wav =
      (std::filesystem::temp_directory_path() / ("checkpoint-chime-" + std::to_string(::getpid()) + ".wav")).string();
  // The loop above has already asserted that the chime exists, so the result of Find can be
  // dereferenced.
  ASSERT_TRUE(WavFile::Write(wav, SoundSynthesizer::Render(*sounds.Find("chime"))));
  if (std::system("command -v sox >/dev/null 2>&1") == 0) {
    // The stat effect reports on stderr, hence the redirect into the pipe; -n discards the audio
    // itself.
    const std::string command = "sox '" + wav + "' -n stat 2>&1";
    std::string report;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
      pclose(pipe);
    }
    // Reads the number after the first colon that follows the key: "Length (seconds):  0.350000"
    // gives 0.35. A missing key, or an empty report when popen fails, gives -1 and fails the
    // checks. Keys must match sox's column spacing exactly.
    auto value = [&](const std::string& key) {
      const size_t at = report.find(key);
      return at == std::string::npos ? -1.0 : std::atof(report.c_str() + report.find(':', at) + 1);
    };
    EXPECT_NEAR(value("Length (seconds)"), 0.35, 0.002) << report;
    EXPECT_GT(value("RMS     amplitude"), 0.05) << report;
  }
  // The sox checks use EXPECT rather than ASSERT, so a failed one still reaches this clean-up.
  std::filesystem::remove(wav);
}

}  // namespace
}  // namespace Platform::Sdl
