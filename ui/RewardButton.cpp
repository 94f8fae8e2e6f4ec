// What the extra-time, skip and claim buttons share: a rewarded ad on press, one reward per earned ad.
#include "ui/RewardButton.h"

#include "platform/scene/World.h"

namespace Tarvello {

void RewardButton::Awake() {
  _button = GetGameObject().GetComponent<Platform::Button>();
  _image = GetGameObject().GetComponent<Platform::Image>();
  if (_image) _readyColor = _image->Color();
  if (_button) _button->OnClick.Subscribe([this] { OnClim(); });
  // Right away, so the button never shows as ready for a frame when it is not.
  RefreshReadiness();
}

void RewardButton::Start() { StartSequence(RefreshPlainButton()); }

Platform::Sequence RewardButton::RefreshPlainButton() {
  if (PlainButton()) PlainButton()->SetActive(false);
  co_await Platform::EndOfFrame{};
  if (PlainButton()) PlainButton()->SetActive(true);
}

void RewardButton::Update() { RefreshReadiness(); }

void RewardButton::RefreshReadiness() {
  AdRewarded* placement = Placement();
  ShowReady(placement && placement->IsReady());
}

void RewardButton::ShowReady(bool ready) {
  if (_shownReady == ready) return;
  _shownReady = ready;
  if (_button) _button->SetInteractable(ready);
  if (_image) _image->SetColor(ready ? _readyColor : NotReadyColor * _readyColor);
}

AdRewarded* RewardButton::Placement() {
  if (!_placement) _placement = GetWorld().FindObjectOfType<AdRewarded>();
  return _placement.Get();
}

void RewardButton::OnClim() {
  AdRewarded* placement = Placement();
  if (!placement) return;
  // One-shot: the reward of this show reaches this button once, and a show closed without a reward
  // leaves nothing behind to fire on a later show.
  placement->ShowThen([self = Platform::Ref<RewardButton>(this)] {
    if (self) self->OnRewardedAdEarned();
  });
}

void RewardButton::OnRewardedAdEarned() {
  RewardEarned.Raise();
  GetGameObject().SetActive(false);
  if (PlainButton()) PlainButton()->SetActive(true);
}

}  // namespace Tarvello
