// Start-up and shutdown of the program around one game session.
#include "app/GameApp.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/SignalQuit.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace Tarvello {

namespace {

constexpr const char* ProgramName = "checkpoint";
constexpr const char* StoreFileName = "prefs.sqlite";

// A variable that is set but empty counts as unset, so the caller moves on to its next choice
// instead of building a path from nothing.
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

// Content is read whole before anything runs; a fault is reported as one line.
std::unique_ptr<GameContent> LoadContent(const std::filesystem::path& folder, std::ostream& err) {
  // Only content faults become a message and a null result, which Run turns into exit code 2.
  // Other exceptions pass through.
  try {
    return std::make_unique<GameContent>(folder);
  } catch (const Platform::ContentError& error) {
    err << ProgramName << ": " << error.what() << "\n";
    return nullptr;
  }
}

}  // namespace

// The streams are kept by reference, so they must outlive the app.
GameApp::GameApp(CommandLine options, std::ostream& out, std::ostream& err)
    : _options(std::move(options)), _out(out), _err(err) {}

// An explicit folder wins unchecked, then "content" beside the binary if it exists, then the
// source tree's folder fixed at build time.
std::filesystem::path GameApp::ContentFolder(const CommandLine& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  std::error_code error;
  // If the link cannot be read, the path shrinks to a bare "content". Testing the error first
  // keeps a folder of that name in the working directory from being picked up.
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "content";
  if (!error && std::filesystem::is_directory(beside, error)) return beside;
  return CHECKPOINT_SOURCE_CONTENT;
}

std::filesystem::path GameApp::DataFolder(const CommandLine& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (auto xdg = FromEnvironment("XDG_DATA_HOME")) return *xdg / "checkpoint";
  // Without HOME the saves go under the current directory, in ./.local/share/checkpoint.
  return FromEnvironment("HOME").value_or(".") / ".local" / "share" / "checkpoint";
}

// Returns 2 when the content cannot be loaded and 0 otherwise. Content, store, log and backend are
// declared before the session and the bot after it, so destruction runs in reverse and nothing is
// torn down under its user.
int GameApp::Run() {
  // First, so a Ctrl-C at any point becomes a clean quit (it is looked at between frames).
  Platform::SignalQuit signals;
  const std::unique_ptr<GameContent> content = LoadContent(ContentFolder(_options), _err);
  if (!content) return 2;
  // Leaves before the data folder and store are touched, so a content check writes no player data.
  if (_options.checkContent) {
    _out << "content OK\n";
    return 0;
  }

  Platform::Log log;
  const std::filesystem::path dataFolder = DataFolder(_options);
  std::error_code ignored;  // an unwritable folder leaves a store that works in memory, with a log line
  std::filesystem::create_directories(dataFolder, ignored);
  const auto store = Platform::SqlitePreferenceStore::Open(dataFolder / StoreFileName, log);

  if (!_options.headless) log.Info("app", "this build has no window backend; running headless");
  Platform::HeadlessBackend backend;
  // The same seed goes to the session and the bot, so one --seed value fixes both.
  const uint32_t seed = _options.seed.value_or(Platform::Random::SeedFromClock());
  log.Info("app", "seed " + std::to_string(seed) + " (--seed replays this run)");
  GameSession session(*content, *store, log, backend,
                      {.dataDir = dataFolder,
                       .seed = seed,
                       .ads = _options.ads,
                       .analytics = !_options.noAnalytics,
                       .remote = _options.remote});

  session.Start();
  // The bot plays through the headless pointer, as a player's finger would, and quits when done.
  std::unique_ptr<Bot::Bot> bot;
  if (_options.autoplay > 0) {
    // The policy can be dereferenced because the command line accepts only names that parse, and
    // the default "perfect" is one of them.
    bot = std::make_unique<Bot::Bot>(session,
                                     Bot::Bot::Options{.attempts = _options.autoplay,
                                                       .policy = *Bot::BotPolicies::Parse(_options.policy),
                                                       .seed = seed,
                                                       .takeRewards = _options.takeRewards},
                                     _out);
    backend.Input().SetDriver([&bot](int64_t, std::vector<Platform::InputEvent>& events) { bot->Drive(events); });
  }
  // The callback is where a caught Ctrl-C becomes a quit request to the engine. A frame limit of 0
  // runs until quit.
  const int64_t frames = session.Run(_options.frames, [&] { signals.PostQuitIfRequested(session.GetEngine()); });
  const double seconds = session.GetWorld().GetTime().time;
  session.Quit();
  // The driver refers to the local `bot`, which is destroyed before the backend, so it is removed
  // here to leave no dangling reference.
  backend.Input().SetDriver({});
  log.Info("app", "ran " + std::to_string(frames) + " frames (" + std::to_string(seconds) + " s of game time)");
  if (bot) _out << bot->Summary() << "\n";
  return 0;
}

}  // namespace Tarvello
