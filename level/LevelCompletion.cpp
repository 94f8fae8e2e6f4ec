// The level-completion rule.
#include "level/LevelCompletion.h"

#include "ui/UIController.h"

namespace Tarvello {

LevelCompletion::LevelCompletion(GameProgress& progress, const GameControllerSettings& settings,
                                 UI::UIController& uiController, Platform::IAnalytics& analytics, SceneRouter& router)
    : _progress(progress),
      _settings(settings),
      _uiController(uiController),
      _analytics(analytics, progress),
      _router(router) {}

void LevelCompletion::Complete() {
  GameProgress::ProgressData& data = _progress.Data;
  // Before the counter moves: the event names the level that was won.
  _analytics.Send(Platform::ProgressionStatus::Complete);
  data.CountCompletedLevel();
  _router.AdvanceLevelSlot();

  // Keeps the bar's old value before the step, so the win screen gets both ends, such as 0.33 and
  // 0.66 on a second win.
  data.PrevRankProgress = data.RankProgress;
  data.RankProgress += RankStep;
  // The threshold sits below 0.99, so rounding in the three float additions cannot hold back the
  // rank.
  const bool newRank = data.RankProgress > NewRankThreshold;
  if (newRank) AdvanceRank();

  const auto& shown = _settings.ranks[static_cast<size_t>(data.PrevRank)];
  const auto& next = _settings.ranks[static_cast<size_t>(data.Rank)];
  _uiController.winPanel->ShowWin(data.PrevScore, data.Score, data.PrevRankProgress, data.RankProgress, shown.name,
                                  shown.icon, next.name, next.icon, false);

  if (newRank) {
    // A record saved with the bar still at 0.99 would reach 1.32 on the next win and advance the
    // rank again.
    data.RankProgress = 0.0f;
    AdvanceRank();
  }
  _progress.Save();
}

void LevelCompletion::AdvanceRank() {
  GameProgress::ProgressData& data = _progress.Data;
  data.PrevRank = data.Rank;
  const int last = static_cast<int>(_settings.ranks.size()) - 1;
  // Wraps after the top rank: with 9 ranks, 7 becomes 8 and 8 becomes 0.
  data.Rank = data.Rank >= last ? 0 : data.Rank + 1;
}

}  // namespace Tarvello
