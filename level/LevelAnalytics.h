// The level progression events every mode sends: Start, Complete and Fail of "Level_{Level + 1}".
#pragma once

#include <string>

#include "core/GameProgress.h"
#include "platform/services/IAnalytics.h"

namespace Tarvello {

// Built by whoever sends the events, from the two project-wide objects it reads; it holds no state,
// so several of them in one scene agree.
class LevelAnalytics {
 public:
  LevelAnalytics(Platform::IAnalytics& analytics, const GameProgress& progress)
      : _analytics(analytics), _progress(progress) {}

  // The name of the current level as the analytics SDK sees it: the level counter shown from 1.
  static std::string LevelName(int level) { return "Level_" + std::to_string(static_cast<long long>(level) + 1); }

  void Send(Platform::ProgressionStatus status) {
    _analytics.ProgressionEvent(status, LevelName(_progress.Data.Level));
  }

 private:
  Platform::IAnalytics& _analytics;
  const GameProgress& _progress;
};

}  // namespace Tarvello
