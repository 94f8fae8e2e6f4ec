// What every mode's level shares: the pay for a right verdict, the extra-time reward, and the start of a level.
#pragma once

#include <functional>

namespace Tarvello {

class GameProgress;
namespace UI {
class FailPanel;
class UIController;
}  // namespace UI

class LevelRules {
 public:
  static constexpr int VerdictReward = 250;  // money per right verdict
  // Seconds of play that each extra-time reward gives, counted from the moment play resumes; the
  // countdown stands still while the fail screen and the ad are up.
  static constexpr int ExtraTime = 120;

  // Run by a level played in the scene, once its own subscriptions are made: the fail screen's two
  // rewards reach the level, and the win screen will count the level's earnings up from the money held
  // now. The bonus seconds left for the level (GameState::TakeAdditionalTime) are taken before this, by
  // every level start, also one that leaves for another mode's scene at once.
  // A right verdict's pay, at the moment each mode earns it: into the progress record, and on screen.
  static void PayVerdict(GameProgress& progress, UI::UIController& ui);

  static void BeginLevel(GameProgress& progress, UI::FailPanel& failPanel, std::function<void()> onSkipEarned,
                         std::function<void()> onExtraTimeEarned);
};

}  // namespace Tarvello
