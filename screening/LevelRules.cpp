// What every mode's level shares.
#include "screening/LevelRules.h"

#include <utility>

#include "core/GameProgress.h"
#include "ui/FailPanel.h"
#include "ui/UIController.h"

namespace Tarvello {

void LevelRules::PayVerdict(GameProgress& progress, UI::UIController& ui) {
  progress.Data.EarnScore(VerdictReward);
  // The popup is optional: with none set, the verdict is still paid and only the on-screen notice
  // is left out.
  if (ui.earningsPopup) ui.earningsPopup->Show(VerdictReward);
}

// Both callbacks are handed over to the panel's events, so whatever they capture must stay alive
// as long as the panel can raise them.
void LevelRules::BeginLevel(GameProgress& progress, UI::FailPanel& failPanel, std::function<void()> onSkipEarned,
                            std::function<void()> onExtraTimeEarned) {
  failPanel.ContinueGame.Subscribe(std::move(onSkipEarned));
  failPanel.TimeAdded.Subscribe(std::move(onExtraTimeEarned));
  // Taken before any verdict of this level is paid; pay booked earlier would count as money
  // already held, not as earnings.
  progress.Data.PrevScore = progress.Data.Score;
}

}  // namespace Tarvello
