// The audio system's voices on the mixer: clips from their recipes, channel reuse that never cuts a newer voice.
#include "platform/backends/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/backends/sdl/SdlAudio.h"

namespace Platform::Sdl {
namespace {

AudioClip ClipOf(const std::string& name, const char* recipe) {
  auto json = recipe ? std::make_shared<const nlohmann::json>(nlohmann::json::parse(recipe)) : nullptr;
  return AudioClip(name, 0.1f, std::move(json));
}

TEST(SdlAudioOutputTest, VoicesPlayTheirRecipesAndAReusedChannelBelongsToTheNewest) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> lines;
  SdlAudio audio({}, 2);
  ASSERT_TRUE(audio.Open()) << SDL_GetError();
  SdlAudioOutput output(audio, [&](std::string_view line) { lines.emplace_back(line); });
  const AudioClip blip = ClipOf("blip", R"({"segments": [{"hz": 880, "duration": 0.05}]})");
  const AudioClip hum =
      ClipOf("hum", R"({"loop": true, "segments": [{"waveform": "noise", "duration": 1.0, "lowpassHz": 300}]})");
  const AudioClip broken = ClipOf("broken", R"({"segments": [{"hz": -1, "duration": 0.05}]})");
  const AudioClip mute = ClipOf("mute", nullptr);

  output.Preload(hum);
  EXPECT_TRUE(audio.HasClip("hum")) << "preloading synthesises the clip";
  output.Play(1, hum, 0.5f, true);
  output.Play(2, blip, 1.0f, false);
  output.Play(3, blip, 1.0f, false);
  EXPECT_GE(output.ChannelOf(1), 0);
  EXPECT_GE(output.ChannelOf(2), 0);
  EXPECT_EQ(output.ChannelOf(3), -1) << "both channels are busy: the newest voice is dropped";

  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int blipChannel = output.ChannelOf(2);
  output.Play(4, blip, 1.0f, false);
  EXPECT_EQ(output.ChannelOf(4), blipChannel) << "the ended voice's channel is free again";
  output.Stop(2);
  EXPECT_TRUE(audio.IsPlaying(blipChannel)) << "stopping the old voice must not cut the new one";
  output.Stop(1);
  EXPECT_FALSE(audio.IsPlaying(0) && audio.IsPlaying(1));

  output.Play(5, broken, 1.0f, false);
  output.Play(6, broken, 1.0f, false);
  output.Play(7, mute, 1.0f, false);
  EXPECT_EQ(output.ChannelOf(5), -1);
  EXPECT_EQ(output.ChannelOf(7), -1);
  ASSERT_EQ(lines.size(), 1u) << "a bad recipe is reported once";
  EXPECT_NE(lines[0].find("/segments/0/hz"), std::string::npos) << lines[0];
}

// Before the device opens (the first frame, or no device at all) a voice cannot sound, so its clip is
// not made then either: synthesising an ambience loop held up the first frame.
TEST(SdlAudioOutputTest, NothingIsMadeForAVoiceBeforeTheDeviceOpens) {
  SdlAudio audio({}, 2);
  SdlAudioOutput output(audio, {});
  output.Play(1, ClipOf("blip", R"({"segments": [{"hz": 880, "duration": 0.05}]})"), 1.0f, false);
  EXPECT_FALSE(audio.HasClip("blip"));
  EXPECT_EQ(output.ChannelOf(1), -1);
}

}  // namespace
}  // namespace Platform::Sdl
