// The level-completion rule every mode applies when a level is won: analytics, counters, rank bar, win screen.
#pragma once

#include "app/SceneRouter.h"
#include "core/GameProgress.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/services/IAnalytics.h"
#include "screening/GameController.h"
#include "screening/LevelAnalytics.h"

namespace Tarvello {

namespace UI {
class UIController;
}

// One per scene (SceneServices binds it for every scene root). The passenger mode marks the next
// passenger level for its analytics start event itself, before calling Complete; the developer skip
// and the other modes call Complete alone. The progress record is saved as the rule's last step, so
// a crash or a kill later on loses nothing that was won.
class LevelCompletion {
 public:
  // The UI root asks for the rule through this instead of the rule itself: the rule needs the UI root,
  // so building it while the UI root is being injected would go round in a circle.
  using Factory = Platform::PlaceholderFactory<LevelCompletion&>;

  static constexpr float RankStep = 0.33f;       // bar gained per completed level
  static constexpr float NewRankThreshold = 0.9f;  // the third step (0.99) completes a rank

  using Inject = Platform::Inject<GameProgress, GameController::Settings, UI::UIController, Platform::IAnalytics, SceneRouter>;
  LevelCompletion(GameProgress& progress, const GameController::Settings& settings, UI::UIController& uiController,
                  Platform::IAnalytics& analytics, SceneRouter& router);

  // The Complete event of the level just won, the level counter and the level slot, the rank bar, then
  // the win screen with the before and after values. A full bar is emptied after the win screen has
  // been given it, and the rank indices advance a second time then: the screen announces ranks[Rank]
  // as the new rank, and the following levels show ranks[PrevRank] as the current one. Last, the
  // record is saved.
  void Complete();

 private:
  void AdvanceRank();

  GameProgress& _progress;
  const GameController::Settings& _settings;
  UI::UIController& _uiController;
  LevelAnalytics _analytics;
  SceneRouter& _router;
};

}  // namespace Tarvello
