// Brings the stored progress record within the loaded content's tables before the first scene reads it.
#pragma once

#include "core/GameControllerSettings.h"
#include "core/GameProgress.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Injection.h"

namespace Tarvello {

// A save from content whose level sequence or rank ladder was longer (or a hand edit) would otherwise
// index past the end of them at every start, before any save point could rewrite it.
class ProgressRangeCheck : public Platform::IInitializable {
 public:
  using Inject = Platform::Inject<GameProgress, GameControllerSettings>;
  ProgressRangeCheck(GameProgress& progress, const GameControllerSettings& settings)
      : _progress(progress), _settings(settings) {}

  void Initialize() override;

 private:
  GameProgress& _progress;
  const GameControllerSettings& _settings;
};

}  // namespace Tarvello
