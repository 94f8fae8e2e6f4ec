// Start-up and shutdown of the program around one game session.
#include "program/GameApp.h"

#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "core/RememberedWindowSize.h"
#include "devtools/BalanceReport.h"
#include "devtools/DeveloperTools.h"
#include "devtools/SessionTape.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/SignalQuit.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "program/Tour.h"

namespace Tarvello {

namespace {

constexpr const char* ProgramName = "checkpoint";
constexpr const char* StoreFileName = "prefs.sqlite";
// Held by the copy of the game that saves to a data folder, for as long as it runs.
constexpr const char* LockFileName = "instance.lock";

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

// Content is read whole before the session starts; a fault is one line, naming the folder as the user typed it.
GameApp::LoadedContent LoadContent(const std::filesystem::path& folder, const std::string& shownAs) {
  try {
    return {std::make_unique<GameContent>(folder, shownAs), {}};
  } catch (const Platform::ContentError& error) {
    return {nullptr, std::string(ProgramName) + ": " + error.what() + "\n"};
  }
}

// The store a run plays on: the player's own, or one in memory that leaves the player's saves as they
// are (a tour's, or a second copy's on a folder another copy is saving to, which starts from its values).
std::unique_ptr<Platform::IPreferenceStore> OpenStore(const std::filesystem::path& file, bool touring,
                                                      bool sharedFolder, Platform::Log& log) {
  if (touring) return std::make_unique<Platform::MemoryPreferenceStore>();
  if (sharedFolder) return Platform::SqlitePreferenceStore::ReadCopy(file);
  return Platform::SqlitePreferenceStore::Open(file, log);
}

}  // namespace

GameApp::GameApp(CommandLine options, std::ostream& out, std::ostream& err, WindowOpener openWindow)
    : _options(std::move(options)), _out(out), _err(err), _openWindow(std::move(openWindow)) {}

std::filesystem::path GameApp::ContentFolder(const CommandLine& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  std::error_code error;
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "content";
  if (!error && std::filesystem::is_directory(beside, error)) return beside;
  return CHECKPOINT_SOURCE_CONTENT;
}

std::filesystem::path GameApp::DataFolder(const CommandLine& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "checkpoint";
  return FromEnvironment("HOME").value_or(".") / ".local" / "share" / "checkpoint";
}

int GameApp::Run() {
  // First, so a Ctrl-C at any point becomes a clean quit (it is looked at between frames).
  Platform::SignalQuit signals;
  const std::filesystem::path contentFolder = ContentFolder(_options);
  // Reading and checking the content takes about as long as opening the window, and neither needs the
  // other: the content is read on a thread of its own while the store and the window open. Nothing
  // plays before it is in, and a fault in it is reported ahead of any other.
  _loadingContent = std::async(std::launch::async, LoadContent, contentFolder, _options.contentDir);
  const bool windowed = !_options.headless && _openWindow;
  if ((!windowed || _options.checkContent || _options.balance > 0) && !AwaitContent()) return 2;
  if (_options.checkContent) {
    _out << "content OK\n";
    return 0;
  }
  if (_options.balance > 0) {
    BalanceReport(*_content, DataFolder(_options), _options.remote,
                  _options.seed.value_or(Platform::Random::SeedFromClock()))
        .Run(_options.balance, _out);
    return 0;
  }

  const bool touring = !_options.tourDir.empty();
  if (touring && (_options.headless || !_openWindow)) {
    _err << ProgramName << ": --tour takes pictures, so it needs the window backend"
         << " (without a display, run it with SDL_VIDEODRIVER=offscreen or under xvfb-run)\n";
    return 2;
  }

  std::string error;
  const std::unique_ptr<SessionTape> tape = SessionTape::Open(_options, contentFolder, error);
  if (!error.empty()) return FailAfterContent(error);
  Platform::Log log;
  // Quiet by default: the terminal gets what is wrong, stdout the results; --verbose tells the rest.
  log.SetMinimumLevel(_options.verbose ? Platform::LogLevel::Info : Platform::LogLevel::Warning);
  std::optional<std::filesystem::path> dataFolder = DataFolder(_options);
  std::error_code ignored;  // an unwritable folder leaves a store that works in memory, with a log line
  std::filesystem::create_directories(*dataFolder, ignored);
  if (tape && !(dataFolder = tape->PrepareDataFolder(_options, *dataFolder, StoreFileName, error)))
    return FailAfterContent(error);
  if (tape && tape->Replaying()) log.Info("app", "replaying " + _options.replayFile + " in " + dataFolder->string());
  // Two copies saving to one folder would each overwrite the other's progress: the second plays on
  // what is saved so far and writes nothing there (no saves, no analytics).
  const Platform::FolderLock lock(*dataFolder / LockFileName);
  const bool sharedFolder = !touring && lock.GetState() == Platform::FolderLock::State::HeldElsewhere;
  if (sharedFolder)
    log.Warning("app", "another copy of the game is using " + dataFolder->string() +
                           "; this one plays without saving progress or settings");
  const std::unique_ptr<Platform::IPreferenceStore> store =
      OpenStore(*dataFolder / StoreFileName, touring, sharedFolder, log);

  // The backend is chosen here, once: a window unless --headless says otherwise.
  if (!_options.headless && !_openWindow) log.Info("app", "this build has no window backend; running headless");
  // Without --window, the size the player left the window at last time, if any.
  CommandLine windowFlags = _options;
  if (windowed && !windowFlags.windowSize && !touring) windowFlags.windowSize = RememberedWindowSize::Read(*store, log);
  const std::unique_ptr<Platform::IWindowBackend> device =
      windowed ? _openWindow(windowFlags, *dataFolder, log, error)
               : std::make_unique<Platform::HeadlessBackend>(Platform::HeadlessBackend::DefaultFrameSeconds,
                                                             GameSession::ServiceLog(log));
  if (!AwaitContent()) return 2;
  if (!device)
    return Fail("cannot open the game window: " + error + "\nRun '" + ProgramName +
                " --headless' to play without a window.");
  const glm::vec2 openedSize = device->WindowSize();
  GameSession::Options sessionOptions{.dataDir = *dataFolder,
                                      .seed = _options.seed.value_or(Platform::Random::SeedFromClock()),
                                      .ads = _options.ads,
                                      .analytics = !_options.noAnalytics && !touring && !sharedFolder,
                                      .remote = _options.remote,
                                      .playerClosesAds = windowed && _options.autoplay == 0,
                                      .developer = _options.dev};
  if (tape) {
    tape->Apply(sessionOptions);
    sessionOptions.frameSource = tape->Wrap(*device, error);
    if (!sessionOptions.frameSource) return Fail(error);
  }
  const uint32_t seed = sessionOptions.seed;
  log.Info("app", "seed " + std::to_string(seed) + " (--seed replays this run)");
  GameSession session(*_content, *store, log, *device, sessionOptions);
  DeveloperTools tools(session);
  // The overlay exists in developer sessions only: it opens at start, and F1 toggles it.
  if (sessionOptions.developer) device->AttachDeveloperPanel(tools.Panel(), true);
  if (tape) tape->Attach(session);

  session.Start();
  if (touring) {
    const int pictures = Tour(session, *device, _options.tourDir, _options.tourPlace, log, sessionOptions.seed, [&] {
                           signals.PostQuitIfRequested(session.GetEngine());
                         }).Run();
    session.Quit();
    return pictures > 0 ? 0 : 1;
  }
  // The bot plays through the backend's scripted pointer, as a player's finger would, and quits when done.
  Platform::ScriptedInput& scripted = device->Script();
  std::unique_ptr<Bot::Bot> bot;
  if (_options.autoplay > 0) {
    bot = std::make_unique<Bot::Bot>(session,
                                     Bot::Bot::Options{.attempts = _options.autoplay,
                                                       .policy = *Bot::BotPolicies::Parse(_options.policy),
                                                       .seed = sessionOptions.seed,
                                                       .takeRewards = _options.takeRewards},
                                     _out);
    scripted.SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot->Drive(events); });
  }
  const int64_t frames = session.Run(tape ? tape->Frames(_options.frames) : _options.frames,
                                     [&] { signals.PostQuitIfRequested(session.GetEngine()); });
  if (tape && !tape->Finish(session)) log.Warning("app", "the recording " + _options.recordFile + " is incomplete");
  const double seconds = session.GetWorld().GetTime().time;
  if (windowed) RememberResizedWindow(*device, *store, openedSize);
  session.Quit();
  scripted.SetDriver({});
  log.Info("app", "ran " + std::to_string(frames) + " frames (" + std::to_string(seconds) + " s of game time)");
  if (bot) _out << bot->Summary() << "\n";
  // A stalled bot run is a fault found, not a result: its own exit status tells scripts apart from a bad flag.
  if (bot && !bot->Stalled().empty()) {
    _err << ProgramName << ": the bot is stuck: " << bot->Stalled() << "\n";
    return 3;
  }
  return 0;
}

void GameApp::RememberResizedWindow(const Platform::IWindowBackend& window, Platform::IPreferenceStore& store,
                                    glm::vec2 openedSize) const {
  // A size given with --window, or full screen, is not one the player chose by resizing.
  if (_options.windowSize || _options.fullscreen || window.Fullscreen() || window.WindowSize() == openedSize) return;
  RememberedWindowSize::Write(store, glm::ivec2(window.WindowSize()));
}

int GameApp::Fail(const std::string& message) {
  _err << ProgramName << ": " << message << "\n";
  return 2;
}

bool GameApp::AwaitContent() {
  if (_loadingContent.valid()) {
    LoadedContent loaded = _loadingContent.get();
    _content = std::move(loaded.content);
    _err << loaded.error;
  }
  return _content != nullptr;
}

int GameApp::FailAfterContent(const std::string& message) { return AwaitContent() ? Fail(message) : 2; }

}  // namespace Tarvello
