// The game's command-line flags: parsed once in main(), one clear message for anything wrong.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LocalAdsProvider.h"
#include "platform/services/LocalRemoteConfig.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool checkContent = false;
  bool verbose = false;  // information lines on stderr too, not only warnings and errors
  int64_t frames = 0;    // 0: run until quit
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string contentDir;
  Platform::LocalAdsMode ads = Platform::LocalAdsMode::Normal;
  bool noAnalytics = false;
  Platform::RemoteValues remote;  // --remote KEY=VALUE overrides of the remote configuration
  bool dev = false;               // a developer session: the overlay (shown at start, F1 toggles it) and the D-key skip
  std::string recordFile;         // --record: the run's start and input go here
  std::string replayFile;         // --replay: plays a recorded run back
  int balance = 0;                // --balance N: the bots play N levels of each mode, and a report is printed
  std::optional<glm::ivec2> windowSize;  // --window WxH: the window's size in points (default portrait 720 x 1280)
  bool fullscreen = false;
  std::string tourDir;             // --tour DIR: play every scene briefly and save its telling moments as PNGs there
  std::string tourPlace;           // --tour-place NAME: the tour plays only the passenger scene, in that place
  int autoplay = 0;                // level attempts the bot plays (0: no bot)
  std::string policy = "perfect";  // how the bot judges
  bool takeRewards = false;        // the bot watches rewarded ads instead of restarting

  // Parses argv; on a bad flag or value returns nothing and sets `error` to one line naming it.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage(const std::string& program);
};
