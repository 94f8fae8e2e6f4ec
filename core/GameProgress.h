// The player's progress record, held for the whole process and written to the store at the save points.
#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/PreferenceKeys.h"
#include "platform/core/Log.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/json/JsonRecord.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

// Every mode changes `Data` in memory. Save runs when a level is completed (the completion rule's last
// step), when the application is paused or quits, when the project container is torn down, and on the
// win screen's claim reward.
class GameProgress : public Platform::IDisposable {
 public:
  struct ProgressData {
    // The level players see is Level + 1, which must still fit an int.
    static constexpr int MaxLevel = std::numeric_limits<int>::max() - 1;

    int Level = 0;  // levels completed; analytics show Level + 1
    int Env = 0;    // slot of levelsSequence the current level plays
    int PrevScore = 0;
    int Score = 0;
    int PrevRank = 0;  // index into ranks of the rank shown as current
    int Rank = 0;      // index into ranks of the next rank
    int BaggageClaimLvl = 0;
    float PrevRankProgress = 0.0f;
    float RankProgress = 0.0f;
    int BaggageClaimItems = 0;
    int DogsPreset = 0;

    // Money earned (or multiplied by a claim) stops at the largest total an int holds instead of
    // wrapping round into a debt.
    void EarnScore(long long amount) {
      Score = static_cast<int>(
          std::clamp<long long>(Score + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // The level counter stops at MaxLevel rather than overflow.
    void CountCompletedLevel() {
      if (Level < MaxLevel) ++Level;
    }
  };

  // The sizes of the content tables the record's indexes point into.
  struct Ranges {
    int levelSlots = 0;  // levelsSequence
    int ranks = 0;
  };

  static constexpr std::string_view Token = PreferenceKeys::Progress.key;

  using Inject = Platform::Inject<Platform::IPreferenceStore, Platform::Log>;
  // Reads the stored record, or starts from zeros; writes nothing.
  GameProgress(Platform::IPreferenceStore& store, Platform::Log& log);

  // Brings every stored value into the range the game can use, one warning per value changed: an index
  // outside its table (a hand edit, or a save from content that had more entries) becomes 0, as the
  // level sequence does after its last slot; the level counter and the rank bar go back into theirs.
  void KeepWithin(const Ranges& ranges);

  void Save();
  void Dispose() override;

  ProgressData Data;

 private:
  void KeepIndexWithin(std::string_view name, int& index, int size);
  void KeepLevelWithin();
  void KeepBarWithin(std::string_view name, float& value);

  Platform::IPreferenceStore& _store;
  Platform::Log& _log;
};

PLATFORM_JSON_RECORD(GameProgress::ProgressData, Level, Env, PrevScore, Score, PrevRank, Rank, BaggageClaimLvl,
                     PrevRankProgress, RankProgress, BaggageClaimItems, DogsPreset)

}  // namespace Tarvello
