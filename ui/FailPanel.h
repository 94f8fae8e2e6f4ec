// The screen of a lost level: why it was lost, restart after an interstitial, and one rewarded offer.
#pragma once

#include <string_view>

#include "core/SoundController.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/AddTimeButton.h"
#include "ui/SkipButton.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

// The modes show it with one of their three messages, then offer extra time (after "Time is up!") or a
// skip (after a wrong verdict); the panel turns the earned reward into TimeAdded or ContinueGame.
class FailPanel : public UIPanel {
 public:
  // The three causes, as the modes pass them to ShowMessage.
  static constexpr std::string_view TimeIsUp = "Time is up!";
  static constexpr std::string_view MissedRestrictedObject = "You've missed a restricted object.";
  static constexpr std::string_view ArrestedInnocent = "You've arrested an innocent person!";

  Platform::Event<> ContinueGame;    // the skip was earned: the level counts as won
  Platform::Event<> RestartClicked;  // raised once the interstitial has closed
  Platform::Event<> TimeAdded;       // the extra time was earned
  Platform::Ref<Platform::Text> messageLabel;
  Platform::Ref<AddTimeButton> _addTimeButton;
  Platform::Ref<SkipButton> _skipButton;
  Platform::Ref<Platform::Button> restartButton;  // bound to OnRestartClicked

  void Construct(SoundController& soundController) { _soundController = &soundController; }

  void ShowMessage(std::string_view message);
  void ShowAddTime();
  void ShowSkip();
  // Shows the interstitial; the restart is asked for when it has closed, once however often pressed.
  void OnRestartClicked();

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void AddTimeButtonOnRewardEarned();
  void SkipButtonOnRewardEarned() { ContinueGame.Raise(); }

  SoundController* _soundController = nullptr;
};

}  // namespace Tarvello::UI
