// The screen of a lost level: why it was lost, restart after an interstitial, and one rewarded offer.
#include "ui/FailPanel.h"

#include <string>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "platform/scene/World.h"

namespace Tarvello::UI {

void FailPanel::Awake() {
  if (restartButton) restartButton->OnClick.Subscribe([this] { OnRestartClicked(); });
}

void FailPanel::Start() {
  if (_addTimeButton) _addTimeButton->RewardEarned.Subscribe([this] { AddTimeButtonOnRewardEarned(); });
  if (_skipButton) _skipButton->RewardEarned.Subscribe([this] { SkipButtonOnRewardEarned(); });
}

void FailPanel::OnEnable() {
  if (auto* banner = GetWorld().FindObjectOfType<AdBanner>()) banner->ShowBanner(false);
}

void FailPanel::ShowMessage(std::string_view message) {
  if (_soundController) _soundController->Vibrate(Platform::HapticKind::HeavyImpact);
  messageLabel->SetText(std::string(message));
  Show(true);
}

void FailPanel::ShowAddTime() { _addTimeButton->GetGameObject().SetActive(true); }

void FailPanel::ShowSkip() { _skipButton->GetGameObject().SetActive(true); }

void FailPanel::OnRestartClicked() {
  auto restart = [self = Platform::Ref<FailPanel>(this)] {
    if (self) self->RestartClicked.Raise();
  };
  // A scene without an interstitial placement restarts at once rather than leave the player stuck.
  if (auto* interstitial = GetWorld().FindObjectOfType<AdInterstitial>())
    interstitial->ShowThen(restart);
  else
    restart();
}

void FailPanel::AddTimeButtonOnRewardEarned() {
  TimeAdded.Raise();
  GetGameObject().SetActive(false);
  _addTimeButton->GetGameObject().SetActive(false);
}

}  // namespace Tarvello::UI
