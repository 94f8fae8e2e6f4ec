// The checkpoint binary as a player runs it: the store across real restarts, quit by signal, bad flags and content.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/BinaryRun.h"
#include "app/GameFixture.h"
#include "platform/ChildProcess.h"
#include "platform/TempFolder.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace {

using Store = Platform::MemoryPreferenceStore::Entries;

// Opens the saved store the way the game does and copies it, so the file is closed again.
Store ReadStore(const std::filesystem::path& dataDir) {
  Platform::Log quiet(false);
  const auto store = Platform::SqlitePreferenceStore::Open(dataDir / "prefs.sqlite", quiet);
  Store entries;
  // Only these keys are copied, and an absent one is left out of the result, so callers can test
  // for it with contains.
  for (const char* key : {"081021a", "_tarvelloData_0614ab", "_progress0002", "_attr"})
    if (store->HasKey(key)) {
      const std::string text = store->GetString(key);
      // A value whose text reads back empty is taken as an integer, which is how the version
      // token's 0 comes back as a number and not as text.
      entries[key] = text.empty() ? Platform::MemoryPreferenceStore::Value(store->GetInt(key)) : text;
    }
  return entries;
}

// Gives each test a folder for captured output and a data folder that its calls to Run share, so a
// second Run acts as a relaunch over the same store.
struct Process : ::testing::Test {
  PlatformTests::TempFolder output;
  PlatformTests::TempFolder data;

  int Run(std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", data.Path().string(), "--no-analytics"});
    return BinaryRun::Run(args, output.Path());
  }
};

TEST_F(Process, AFreshDataFolderGetsTheTokenAndSettingsAndASecondRunKeepsThem) {
  ASSERT_EQ(Run({"--headless", "--frames", "600", "--seed", "3"}), 0);
  const Store first = ReadStore(data.Path());
  EXPECT_EQ(first.at("081021a"), Platform::MemoryPreferenceStore::Value(0));
  EXPECT_EQ(first.at("_tarvelloData_0614ab"),
            Platform::MemoryPreferenceStore::Value(R"({"Sound":1,"Vibration":1,"FirstLaunch":1})"));

  ASSERT_EQ(Run({"--headless", "--frames", "600", "--seed", "3"}), 0);
  // Comparing the whole maps shows that none of the copied keys changed, appeared or vanished in
  // the second run.
  EXPECT_EQ(ReadStore(data.Path()), first);
}

TEST_F(Process, ProgressSurvivesARestartAfterAQuit) {
  // The first process plays (here: sets the record) and quits; the binary is the next launch.
  const int first = PlatformTests::ChildProcess::Run([&] {
    Platform::Log quiet(false);
    Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
    // Declared before the session and so destroyed after it, because the session can still save
    // while it is being torn down.
    auto store = Platform::SqlitePreferenceStore::Open(data.Path() / "prefs.sqlite", quiet);
    Platform::HeadlessBackend backend;
    Tarvello::GameSession session(content, *store, quiet, backend, GameFixture::Options(data.Path()));
    session.Start();
    session.Run(10);
    auto& progress = session.Director().ProjectContainer()->Resolve<Tarvello::GameProgress>();
    progress.Data.Level = 4;
    progress.Data.Env = 1;
    progress.Data.Score = 1000;
    // The values above exist only in memory until this quit writes them to the file that the
    // binary opens next.
    session.Quit();
    return 0;
  });
  ASSERT_EQ(first, 0);
  // Each relaunch reads the record and, at its own quit, writes back what it read: a launch that
  // started from zeros would leave zeros behind.
  for (int launch = 0; launch < 2; ++launch) {
    ASSERT_EQ(Run({"--headless", "--frames", "60"}), 0);
    // Parsing the record keeps the checks independent of how its JSON is laid out. If the entry
    // were a number, std::get would throw.
    const auto saved = Platform::ReadJson<Tarvello::GameProgress::ProgressData>(
        std::get<std::string>(ReadStore(data.Path()).at("_progress0002")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Level, 4);
    EXPECT_EQ(saved->Env, 1);
    EXPECT_EQ(saved->Score, 1000);
  }
}

TEST_F(Process, ATerminationSignalQuitsCleanlyAndTheSavePointRuns) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    PlatformTests::TempFolder folder;
    BinaryRun game({"--headless", "--verbose", "--data-dir", folder.Path().string(), "--no-analytics"}, folder.Path());
    // The social SDK's activation is logged once frames are running.
    for (int i = 0; i < 1000 && game.Stderr().find("app activated") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0) << "signal " << signal;
    EXPECT_TRUE(ReadStore(folder.Path()).contains("_progress0002")) << "signal " << signal;
    EXPECT_NE(game.Stderr().find("Progress saved"), std::string::npos) << game.Stderr();
  }
}

// A bot run prints its results on stdout and nothing else anywhere; -v and --verbose bring the
// information lines back on stderr, each kind of repeated line held back to one a second.
TEST_F(Process, ABotRunIsQuietBesideItsResultsUnlessAskedToBeVerbose) {
  const std::regex result(R"(level=\d+ mode=\w+ .*|summary: played=5 won=\d+ failed=\d+ money=\d+)");
  for (const char* verbosity : {"", "-v", "--verbose"}) {
    SCOPED_TRACE(verbosity);
    PlatformTests::TempFolder folder;
    std::vector<std::string> args{"--headless", "--autoplay", "5", "--seed", "4", "--data-dir", folder.Path().string()};
    if (*verbosity) args.push_back(verbosity);
    BinaryRun run(args, folder.Path());
    ASSERT_EQ(run.Wait(), 0) << run.Stderr();
    std::istringstream out(run.Stdout());
    int lines = 0;
    for (std::string line; std::getline(out, line); ++lines) EXPECT_TRUE(std::regex_match(line, result)) << line;
    EXPECT_EQ(lines, 6) << run.Stdout();
    const std::string err = run.Stderr();
    if (!*verbosity) {
      EXPECT_EQ(err, "");
      continue;
    }
    EXPECT_NE(err.find("info [app] seed 4"), std::string::npos) << err;
    std::istringstream errLines(err);
    int haptics = 0;
    for (std::string line; std::getline(errLines, line);)
      haptics += line.starts_with("info [services] haptic: SoftImpact");
    EXPECT_GE(haptics, 1) << err;
    EXPECT_LT(haptics, 20) << "the drag's haptic ticks flood the terminal";
  }
}

TEST_F(Process, ABadFlagIsOneLineAndAHintWithExitTwo) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--frames", "many"}, {"--bogus"}, {"--ads", "always"}, {"--remote", "naked"}}) {
    BinaryRun run(args, output.Path());
    EXPECT_EQ(run.Wait(), 2) << args[0];
    const std::string err = run.Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("Try 'checkpoint --help'"), std::string::npos) << err;
  }
}

TEST_F(Process, CheckContentPassesOnTheGamesContentAndNamesTheFaultOtherwise) {
  EXPECT_EQ(BinaryRun::Run({"--check-content", "--content", CHECKPOINT_TEST_CONTENT}, output.Path()), 0);

  const std::filesystem::path broken = data / "content";
  std::filesystem::copy(CHECKPOINT_TEST_CONTENT, broken, std::filesystem::copy_options::recursive);
  std::ofstream(broken / "records" / "ProjectConfig.json") << R"({"ProjectConfig": {"VersionToken": 7}})";
  // A window start reads the content while the window opens: its fault is still the one reported,
  // ahead of a window that cannot open (no usable video driver here).
  const std::string scratch = (data / "scratch").string();
  const std::vector<std::vector<std::string>> starts = {{"--check-content"},
                                                        {"--headless", "--frames", "1", "--data-dir", scratch},
                                                        {"--frames", "1", "--data-dir", scratch}};
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDriver = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  for (std::vector<std::string> args : starts) {
    args.insert(args.end(), {"--content", broken.string()});
    BinaryRun run(args, output.Path());
    EXPECT_EQ(run.Wait(), 2) << args[0];
    const std::string err = run.Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("records/ProjectConfig.json"), std::string::npos) << err;
    EXPECT_NE(err.find("/ProjectConfig/VersionToken"), std::string::npos) << err;
  }
  if (driver)
    setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

// Running as root, a folder we may not enter cannot be made here; it fails in the same call (the path's
// status) as a name too long or a symlink loop, so those two stand for it.
TEST_F(Process, AContentPathThatCannotBeExaminedIsOneErrorNamingThePathAsGiven) {
  const std::filesystem::path empty = data / "empty";
  std::filesystem::create_directories(empty);
  const std::filesystem::path loop = data / "loop";
  std::filesystem::create_symlink(loop, loop);
  const std::filesystem::path loopInside = data / "loopInside";
  std::filesystem::create_directories(loopInside / "templates");
  std::filesystem::create_symlink(loopInside / "templates" / "self.json", loopInside / "templates" / "self.json");
  const struct {
    std::string given;
    std::string begins;
  } cases[] = {
      {(data / std::string(256, 'a')).string(), (data / std::string(256, 'a')).string() + ": cannot examine"},
      {loop.string(), loop.string() + ": cannot examine"},
      {loopInside.string(), loopInside.string() + "/templates/self.json: cannot examine"},
      {empty.string() + "/", empty.string() + "/records: no record named"},
  };
  for (const auto& [given, begins] : cases) {
    BinaryRun run({"--check-content", "--content", given}, output.Path());
    EXPECT_EQ(run.Wait(), 2) << given;
    const std::string err = run.Stderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("checkpoint: " + begins, 0), 0u) << err;
  }
}

}  // namespace
