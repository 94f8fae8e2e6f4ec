// Record and replay: a replay reaches the recorded run's end state; a recording of other content is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/BinaryRun.h"
#include "devtools/DeveloperGame.h"
#include "devtools/RecordingBackend.h"
#include "devtools/ReplayBackend.h"
#include "devtools/bot/BotView.h"
#include "platform/json/JsonRecord.h"

namespace {

// Binary mode keeps the platform from translating line ends, which a byte comparison must not
// hide. A file that cannot be opened yields an empty string, not an error, so two absent files
// would compare equal.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// checkpoint with a data folder and the test's content; the exit code, with stderr kept for messages.
struct Runs {
  // Takes the arguments by value, so the folders can be appended without touching the caller's
  // list. It waits for the process to exit before reading stderr, and stderrText is overwritten by
  // each run: a message has to be checked before the next call.
  int Run(std::vector<std::string> args, const std::filesystem::path& dataDir) {
    args.insert(args.end(), {"--data-dir", dataDir.string(), "--content", content.string()});
    BinaryRun run(args, temp.Path());
    const int code = run.Wait();
    stderrText = run.Stderr();
    return code;
  }
  // Must stay above recording, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  PlatformTests::TempFolder temp;
  std::filesystem::path content = CHECKPOINT_TEST_CONTENT;
  std::filesystem::path recording = temp / "run.rec";
  std::string stderrText;
};

TEST(RecordReplay, ARecordedBotSessionReplaysToAByteIdenticalStoreAndAnalyticsLog) {
  Runs runs;
  ASSERT_EQ(runs.Run({"--headless", "--autoplay", "7", "--policy", "perfect", "--seed", "11", "--record",
                      runs.recording.string()},
                     runs.temp / "recorded"),
            0)
      << runs.stderrText;
  // No seed, policy or autoplay is passed here, so whatever makes this run match the first one has
  // to come out of the recording.
  ASSERT_EQ(runs.Run({"--headless", "--replay", runs.recording.string()}, runs.temp / "replayed"), 0)
      << runs.stderrText;

  for (const char* file : {"prefs.sqlite", Platform::FileAnalytics::FileName}) {
    const std::string recorded = Bytes(runs.temp / "recorded" / file);
    // Guards the comparison below, which two empty or absent files would also pass.
    EXPECT_FALSE(recorded.empty()) << file;
    // Compares inside EXPECT_TRUE so that a failure prints the file's name and not the contents of
    // a binary store.
    EXPECT_TRUE(recorded == Bytes(runs.temp / "replayed" / file)) << file << " differs after the replay";
  }
  // Equal files alone would also result from two runs that both stopped early; the seventh level's
  // Complete line shows that the whole session was played.
  EXPECT_NE(Bytes(runs.temp / "replayed" / Platform::FileAnalytics::FileName).find(R"("Complete","name":"Level_7")"),
            std::string::npos)
      << "the replay played the bot's seven levels: every passenger environment, baggage and vehicle";
}

// A run with no input for longer than a recording stays quiet still replays to its end: the recorder
// writes the lines that bound the replay.
TEST(RecordReplay, ALongQuietRunReplaysToItsEnd) {
  Runs runs;
  // With a limit of 3600 quiet frames this is 7700. The reader refuses a gap above the limit, so a
  // file with just a header and an end line at 7700 would not be read back.
  const std::string frames = std::to_string(Tarvello::SessionRecording::MaxQuietFrames * 2 + 500);
  ASSERT_EQ(runs.Run({"--headless", "--frames", frames, "--seed", "5", "--record", runs.recording.string()},
                     runs.temp / "recorded"),
            0)
      << runs.stderrText;
  std::string error;
  const auto recording = Tarvello::SessionRecording::Read(runs.recording, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(std::to_string(recording->end), frames);
  ASSERT_EQ(runs.Run({"--headless", "--replay", runs.recording.string()}, runs.temp / "replayed"), 0)
      << runs.stderrText;
  EXPECT_TRUE(Bytes(runs.temp / "recorded" / "prefs.sqlite") == Bytes(runs.temp / "replayed" / "prefs.sqlite"));
}

// A replay only runs where it plays the same: on the recorded content, in a folder of its own.
TEST(RecordReplay, AReplayOfOtherContentOrIntoAPlayersFolderSaysSoAndStops) {
  Runs runs;
  // The test changes a content file further down, so it works on a copy. Run reads the content
  // member at each call, so the recording is made on the copy too.
  const std::filesystem::path copy = runs.temp / "content";
  std::filesystem::copy(runs.content, copy, std::filesystem::copy_options::recursive);
  runs.content = copy;
  ASSERT_EQ(runs.Run({"--headless", "--frames", "30", "--seed", "3", "--record", runs.recording.string()},
                     runs.temp / "recorded"),
            0)
      << runs.stderrText;

  // This folder already holds the store of the recorded run, which stands in for a player's
  // folder. The content is still unchanged here, so the refusal can only be about the folder.
  EXPECT_EQ(runs.Run({"--headless", "--replay", runs.recording.string()}, runs.temp / "recorded"), 2);
  EXPECT_NE(runs.stderrText.find("a replay needs a data folder of its own"), std::string::npos) << runs.stderrText;

  // The temporary stream is closed at the end of this statement, so the added line is on disk
  // before the next run starts. One line in a README is enough to make the content version differ.
  std::ofstream(copy / "README.md", std::ios::app) << "\nOne more line.\n";
  EXPECT_EQ(runs.Run({"--headless", "--replay", runs.recording.string()}, runs.temp / "replayed"), 2);
  EXPECT_NE(runs.stderrText.find("content version"), std::string::npos) << runs.stderrText;
  EXPECT_FALSE(std::filesystem::exists(runs.temp / "replayed" / "prefs.sqlite")) << "nothing was played";
}

// A window's backend as the recorder meets it: a real clock (frame times that vary), pauses, the
// player closing a full-screen ad while events are polled, and a quit that comes from outside.
class WindowLikeBackend : public Platform::IBackend {
 public:
  using Script =
      std::function<void(int iteration, std::vector<Platform::InputEvent>&, std::vector<Platform::AppEvent>&)>;
  explicit WindowLikeBackend(Script script) : _script(std::move(script)) {}

  // Cycles through five uneven frame times. The index is the poll count, so the time changes as
  // PollEvents is called: after the first poll it is 0.019, after the fifth it is 0.012 again.
  double FrameSeconds() override {
    static constexpr double Steps[] = {0.012, 0.019, 0.0167, 0.031, 0.008};
    return Steps[_iteration % 5];
  }
  bool FixedTimeStep() const override { return false; }
  // Counts its own calls and ignores the frame number it is given. The first poll passes 1 to the
  // script, and polls made during a pause count as well.
  void PollEvents(int64_t, std::vector<Platform::InputEvent>& input, std::vector<Platform::AppEvent>& app) override {
    _script(++_iteration, input, app);
  }
  void Render(Platform::World&) override {}
  void Present() override {}

 private:
  Script _script;
  int _iteration = 0;
};

struct WindowedRun {
  // The end state a replay must reach.
  struct End {
    double time;
    int64_t frames;
    int loads;
    std::string progress;
    Platform::MemoryPreferenceStore::Entries store;
  };

  // Used for the recorded and the replayed run alike, so the options differ in the frame source
  // and the data folder but not in the rules of play. The session has to exist before the tools,
  // which are built on it.
  Tarvello::GameSession& Start(Platform::IBackend& frames) {
    Tarvello::GameSession::Options options = GameFixture::Options(game.data.Path());
    options.playerClosesAds = true;  // as in a window
    options.developer = true;        // the recorded input skips a level with D
    options.frameSource = &frames;
    game.session = std::make_unique<Tarvello::GameSession>(game.content, game.store, game.log, game.backend, options);
    game.tools = std::make_unique<Tarvello::DeveloperTools>(*game.session, [this] { return game.data.Path(); });
    return *game.session;
  }
  // The clock, counts and progress are read while the session is still running; the store is read
  // after Quit, so that anything saved on the way out is compared too.
  End Finish() {
    End end{game.World().GetTime().time,
            game.World().GetTime().frameCount,
            game.World().SceneLoadCount(),
            Platform::WriteJson(game.Progress().Data),
            {}};
    game.session->Quit();
    end.store = game.store.AllEntries();
    return end;
  }
  DeveloperGame game;
};

TEST(RecordReplay, AWindowedRunWithItsClockPausesAdCloseAndOutsideQuitReplaysHeadlessToTheSameEnd) {
  PlatformTests::TempFolder temp;
  const std::filesystem::path file = temp / "window.rec";
  constexpr int QuitAt = 700;
  WindowedRun recorded;
  bool adWasShown = false;
  // The script reaches into the session at every poll, so polling must not begin before
  // recorded.Start has created it.
  WindowLikeBackend window([&](int i, std::vector<Platform::InputEvent>& input, std::vector<Platform::AppEvent>& app) {
    Tarvello::GameSession& session = *recorded.game.session;
    if (i == 5) input.push_back({Platform::InputEvent::Kind::KeyDown, {}, Tarvello::LevelSkipKey::SkipKey});
    // Down at poll 200 and up at poll 201 make one click. The button's centre is looked up both
    // times, in case the layout moved in between.
    if (i == 200 || i == 201) {
      // The next-level button of the win screen, where the player sees it.
      const Tarvello::Bot::BotView view(session.GetWorld(), session.Pointer(),
                                        recorded.game.Project().Resolve<Platform::EventSystem>());
      const glm::vec2 at = view.CentreOf(*recorded.game.Ui().winPanel->nextLevelButton);
      input.push_back({i == 200 ? Platform::InputEvent::Kind::PointerDown : Platform::InputEvent::Kind::PointerUp, at});
    }
    if (i == 260 && session.Ads().CurrentShownAd()) {
      adWasShown = true;
      session.Ads().CloseShownAd(true);  // what the window's ad overlay does on its close button
    }
    // The session stays paused for about 30 polls in the middle of the run. These iterations count
    // towards QuitAt but, as the checks on the end state say, add no frame time.
    if (i == 400) app.push_back(Platform::AppEvent::Pause);
    if (i == 430) app.push_back(Platform::AppEvent::Resume);
  });
  std::string error;
  Tarvello::SessionRecording::Header header;
  header.seed = GameFixture::Options(temp.Path()).seed;
  // The order matters: the recorder wraps the window first, the session then takes the recorder as
  // its frame source, and Attach needs the pointer, ads and clock of that session. Start comes
  // last, so the recorder is attached before the first frame.
  auto recorder = Tarvello::RecordingBackend::Open(window, file, header, error);
  ASSERT_TRUE(recorder) << error;
  Tarvello::GameSession& session = recorded.Start(*recorder);
  recorder->Attach(session.Pointer(), session.Ads(), session.GetWorld().GetTime());
  session.Start();
  int iteration = 0;
  // No frame limit is given; the run ends through the Quit posted at iteration 700. It is posted
  // from the callback and not by the script, so it does not pass through PollEvents.
  session.Run(0, [&] {
    if (++iteration == QuitAt) session.GetEngine().Post(Platform::AppEvent::Quit);  // Ctrl-C, say
  });
  // Called before recorded.Finish, which quits the session that the recorder is attached to.
  ASSERT_TRUE(recorder->Finish(session.GetEngine().QuitRequested()));
  const WindowedRun::End original = recorded.Finish();
  ASSERT_TRUE(adWasShown) << "the next-level press brought the interstitial up";
  ASSERT_EQ(original.loads, 2) << "and closing it led to the next level";

  const auto recording = Tarvello::SessionRecording::Read(file, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->end, QuitAt);
  EXPECT_TRUE(recording->quit);
  WindowedRun replayed;
  Tarvello::ReplayBackend player(replayed.game.backend, *recording);
  Tarvello::GameSession& again = replayed.Start(player);
  player.Attach(again.Pointer(), again.Ads());
  again.Start();
  // Runs without a callback that quits, so the quit request checked next has to come from the
  // recording.
  again.Run(recording->end);
  EXPECT_TRUE(again.GetEngine().QuitRequested());
  const WindowedRun::End end = replayed.Finish();
  // Exact equality of doubles is intended: adding the same frame times in the same order gives the
  // same bits, while one rounded or missing time would show here.
  EXPECT_EQ(end.time, original.time) << "every recorded frame time, and none for the paused frames";
  EXPECT_EQ(end.frames, original.frames);
  EXPECT_EQ(end.loads, original.loads) << "the ad the player closed let the next level load";
  EXPECT_EQ(end.progress, original.progress);
  EXPECT_TRUE(end.store == original.store) << "the store differs after the replay";
}

}  // namespace
