// Audio sources keep their timing in game time, stop with their object, and tell the output what to play.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/audio/RecordingAudioOutput.h"

namespace {

using Call = Platform::RecordingAudioOutput::Call;
using Kind = Call::Kind;

// Sources in this world report to a recording output, so a test can check both what a source says
// of itself and which calls left it. Kinds gives only the order of those calls; ids, volumes and
// loop flags are read from single calls by index.
struct AudioTest : ::testing::Test {
  Platform::RecordingAudioOutput output;  // declared first: it outlives the world and its sources
  EngineFixture f;
  std::shared_ptr<const Platform::AudioClip> beep = std::make_shared<Platform::AudioClip>("beep", 1.0f);

  AudioTest() {
    // Attaching an output already sends it a master volume call. Clear drops that call, so a
    // test's own first call has index 0.
    f.world.Audio().SetOutput(&output);
    output.Clear();
  }
  Platform::AudioSource& AddSource(std::shared_ptr<const Platform::AudioClip> clip, bool loop = false) {
    auto& source = f.world.CreateGameObject("sound").AddComponent<Platform::AudioSource>();
    // Sources play on awake unless told not to. Left on, enabling a source could start a sound the
    // test did not ask for and shift the call indexes.
    source.SetPlayOnAwake(false);
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    return source;
  }
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const Call& call : output.Calls()) kinds.push_back(call.kind);
    return kinds;
  }
};

// Played before frame 1 (time 0); frame n runs at n/60 s.
TEST_F(AudioTest, AClipPlaysForItsDurationInGameTime) {
  // A sound is over on the first frame whose time reaches its duration. 0.5 s ends exactly on
  // frame 30 (30/60), while 0.51 s still plays there and ends on frame 31 (about 0.517 s).
  struct Case {
    float duration;
    int firstSilentFrame;  // 0: over at once
  } cases[] = {{1.0f, 60}, {0.5f, 30}, {0.51f, 31}, {0.0f, 0}};
  for (const Case& c : cases) {
    // The frame numbers count from time 0, so a case needs an engine that has not stepped yet.
    EngineFixture g;
    auto& source = g.world.CreateGameObject("sound").AddComponent<Platform::AudioSource>();
    source.SetClip(std::make_shared<Platform::AudioClip>("c", c.duration));
    source.Play();
    if (c.firstSilentFrame > 0) {
      g.Step(c.firstSilentFrame - 1);
      EXPECT_TRUE(source.IsPlaying()) << c.duration;
      g.Step(1);
    }
    EXPECT_FALSE(source.IsPlaying()) << c.duration;
  }
}

TEST_F(AudioTest, ALoopingClipPlaysUntilStopped) {
  auto& source = AddSource(beep, true);
  source.Play();
  // 1000 frames are about 16.7 s of a 1 s clip, yet the output gets a single Play carrying the
  // loop flag, not one for each round.
  f.Step(1000);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(output.Calls().size(), 2u);
  EXPECT_EQ(output.Calls()[0].kind, Kind::Play);
  EXPECT_TRUE(output.Calls()[0].loop);
  EXPECT_EQ(output.Calls()[1].kind, Kind::Stop);
  EXPECT_EQ(output.Calls()[1].playbackId, output.Calls()[0].playbackId);
}

TEST_F(AudioTest, TheOutputGetsEachVoiceWithItsVolumeAndEveryEarlyStop) {
  auto& source = AddSource(beep);
  source.SetVolume(0.8f);
  source.Play();
  // Ten frames are 0.17 s, so the 1 s clip is still sounding and the second Play has a voice to
  // stop.
  f.Step(10);
  source.Play();  // restarts: the old voice stops, a new one starts
  f.Step(100);    // ends on its own: nothing to tell the output
  source.Stop();
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
  const Call& first = output.Calls()[0];
  EXPECT_EQ(first.clip, "beep");
  EXPECT_FLOAT_EQ(first.volume, 0.8f);
  EXPECT_FALSE(first.loop);
  EXPECT_NE(output.Calls()[2].playbackId, first.playbackId);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsTheSound) {
  auto& hidden = AddSource(beep, true);
  auto& destroyed = AddSource(beep, true);
  hidden.Play();
  destroyed.Play();
  hidden.GetGameObject().SetActive(false);
  EXPECT_FALSE(hidden.IsPlaying());
  hidden.GetGameObject().SetActive(true);
  EXPECT_FALSE(hidden.IsPlaying()) << "reactivating does not resume";
  f.world.Destroy(destroyed.GetGameObject());
  // Calls 0 and 1 are the two Plays, 2 is the stop of the hidden source and 3 that of the
  // destroyed one, checked only after a step.
  f.Step(1);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Stop, Kind::Stop}));
  EXPECT_EQ(output.Calls()[3].playbackId, output.Calls()[1].playbackId);
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  Platform::Template ambience;
  ambience.name = "ambience";
  ambience.With<Platform::AudioSource>([this](Platform::AudioSource& s, const Platform::InstanceContext&) {
    s.SetClip(beep);
    s.SetLoop(true);
  });
  auto& copy = f.world.Instantiate(ambience);
  // The template's setup gives the copy its clip before play-on-awake acts, so the source is
  // already playing when Instantiate returns.
  auto* source = copy.GetComponent<Platform::AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
}

TEST_F(AudioTest, PlayNeedsAClipAndAnActiveSource) {
  auto& silent = AddSource(nullptr);
  silent.Play();
  auto& inactive = AddSource(beep);
  inactive.GetGameObject().SetActive(false);
  inactive.Play();
  EXPECT_FALSE(silent.IsPlaying());
  EXPECT_FALSE(inactive.IsPlaying());
  EXPECT_TRUE(output.Calls().empty());
}

TEST_F(AudioTest, MasterVolumeIsClampedAndReachesTheOutput) {
  Platform::AudioSystem& audio = f.world.Audio();
  EXPECT_EQ(audio.MasterVolume(), 1.0f);
  audio.SetMasterVolume(0.0f);
  audio.SetMasterVolume(1.7f);
  audio.SetMasterVolume(-1.0f);
  EXPECT_EQ(audio.MasterVolume(), 0.0f);
  Platform::RecordingAudioOutput later;
  audio.SetOutput(&later);  // a new output starts at the current volume
  // Puts the fixture's output back before the local one goes out of scope. The four recorded
  // volumes are 0, 1 (clamped from 1.7), 0 (clamped from -1), and the current 0 sent again by this
  // line.
  audio.SetOutput(&output);
  ASSERT_EQ(output.Calls().size(), 4u);
  EXPECT_EQ(output.Calls()[1].volume, 1.0f);
  EXPECT_EQ(output.Calls()[2].volume, 0.0f);
  ASSERT_EQ(later.Calls().size(), 1u);
  EXPECT_EQ(later.Calls()[0].kind, Kind::MasterVolume);
  EXPECT_EQ(later.Calls()[0].volume, 0.0f);
}

}  // namespace
