// The rewarded ad behind the extra-time, skip and claim buttons; reports an earned reward and the close.
#include "ads/AdRewarded.h"

#include <utility>

namespace Tarvello {

void AdRewarded::Start() { ReequestRewardedAd(); }

void AdRewarded::ReequestRewardedAd() {
  if (!_sdk) return;
  // The closed ad is spent; the new request replaces it.
  if (_rewarded) _sdk->Destroy(_rewarded);
  Platform::AdListener listener;
  listener.EarnedReward = [this] { OnEarnReward(); };
  listener.Closed = [this] { OnAdClosed(); };
  _rewarded = _sdk->CreateRewarded(idAndroid, std::move(listener));
  _sdk->Load(_rewarded);
}

void AdRewarded::Show() {
  if (!_rewarded) {
    ReportClosed();
    return;
  }
  _sdk->Show(_rewarded);
}

void AdRewarded::ShowThen(std::function<void()> onEarned) {
  if (_showing) return;
  _showing = true;
  _onEarned = std::move(onEarned);
  Show();
}

bool AdRewarded::IsReady() const { return _rewarded && _sdk->IsLoaded(_rewarded); }

void AdRewarded::OnEarnReward() {
  // The reward's kind and amount are not read: every button grants its own fixed reward.
  std::function<void()> onEarned = std::exchange(_onEarned, nullptr);
  EarnedReward.Raise();
  if (onEarned) onEarned();
}

void AdRewarded::OnAdClosed() {
  ReportClosed();
  ReequestRewardedAd();
}

void AdRewarded::ReportClosed() {
  _showing = false;
  _onEarned = nullptr;
  Closed.Raise();
}

void AdRewarded::OnDestroy() {
  if (_rewarded) _sdk->Destroy(_rewarded);
  _rewarded = 0;
  _showing = false;
  _onEarned = nullptr;
}

}  // namespace Tarvello
