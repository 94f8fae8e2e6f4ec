// The balance report: the perfect and random bots play the first levels of every mode, and the table of how they fared.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/BotPolicy.h"
#include "app/GameContent.h"
#include "platform/services/LocalRemoteConfig.h"

namespace Tarvello {

// Every level is played on a session of its own, from a store that holds only the level's place in
// the sequence (and no first-launch tutorial), so one level's outcome never changes another's. The
// levels of a kind are its first appearances in the level sequence, repeated as the game repeats it,
// so each is played at the level number (and so the time limit) a player meets it at. The seed of
// each run follows from the report's seed: the same seed prints the same report.
class BalanceReport {
 public:
  struct Level {
    int kind = 0;   // levelsSequence value: a passenger environment, or another mode
    int level = 0;  // the progress record's Level when it is played
    int slot = 0;   // the progress record's Env
  };

  struct Result {
    int kind = 0;
    std::string policy;
    std::string mode;
    std::string environment;
    std::string outcome;              // won, failed, or unfinished (no outcome in time)
    double seconds = 0.0;             // game time the level took
    std::optional<double> clockLeft;  // what the level's clock showed at the end, in seconds
  };

  static constexpr double LevelTimeLimit = 600.0;  // game seconds before a level counts as unfinished

  BalanceReport(GameContent& content, std::filesystem::path dataFolder, Platform::RemoteValues remote, uint32_t seed)
      : _content(content), _dataFolder(std::move(dataFolder)), _remote(std::move(remote)), _seed(seed) {}

  // The first `levelsPerKind` levels of every kind the sequence holds, kind by kind in ascending order.
  static std::vector<Level> Plan(const std::vector<int>& levelsSequence, int levelsPerKind);
  // Plays one level with one bot.
  Result Play(const Level& level, Bot::BotPolicy policy, uint32_t seed);
  // Plays the plan with both bots and prints the table.
  void Run(int levelsPerKind, std::ostream& out);
  // One row per bot and kind (a mode, and its environment), in the order the results came; a kind is
  // named after the first of its results the bot named.
  static void Print(const std::vector<Result>& results, std::ostream& out);

 private:
  GameContent& _content;
  std::filesystem::path _dataFolder;  // only the remote-configuration file is read there
  Platform::RemoteValues _remote;
  uint32_t _seed;
};

}  // namespace Tarvello
