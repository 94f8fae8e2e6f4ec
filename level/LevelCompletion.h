// The level-completion rule every mode applies when a level is won: analytics, counters, rank bar, win screen.
#pragma once

#include "core/GameControllerSettings.h"
#include "core/GameProgress.h"
#include "core/ILevelCompletion.h"
#include "core/SceneRouter.h"
#include "level/LevelAnalytics.h"
#include "platform/di/Injection.h"
#include "platform/services/IAnalytics.h"

namespace Tarvello {

namespace UI {
class UIController;
}

// One per scene (SceneServices binds it for every scene root). The passenger mode marks the next
// passenger level for its analytics start event itself, before calling Complete; the developer skip
// and the other modes call Complete alone. The progress record is saved as the rule's last step, so
// a crash or a kill later on loses nothing that was won.
class LevelCompletion : public ILevelCompletion {
 public:
  static constexpr float RankStep = 0.33f;         // bar gained per completed level
  static constexpr float NewRankThreshold = 0.9f;  // the third step (0.99) completes a rank

  using Inject =
      Platform::Inject<GameProgress, GameControllerSettings, UI::UIController, Platform::IAnalytics, SceneRouter>;
  LevelCompletion(GameProgress& progress, const GameControllerSettings& settings, UI::UIController& uiController,
                  Platform::IAnalytics& analytics, SceneRouter& router);

  // The Complete event of the level just won, the level counter and the level slot, the rank bar, then
  // the win screen with the before and after values. A full bar is emptied after the win screen has
  // been given it, and the rank indices advance a second time then: the screen announces ranks[Rank]
  // as the new rank, and the following levels show ranks[PrevRank] as the current one. Last, the
  // record is saved.
  void Complete() override;

 private:
  void AdvanceRank();

  GameProgress& _progress;
  const GameControllerSettings& _settings;
  UI::UIController& _uiController;
  LevelAnalytics _analytics;
  SceneRouter& _router;
};

}  // namespace Tarvello
