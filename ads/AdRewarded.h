// The rewarded ad behind the extra-time, skip and claim buttons; reports an earned reward and the close.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/services/IAdsSdk.h"

namespace Tarvello {

// Holds one rewarded ad at a time: requested on the first frame, replaced by a fresh request after
// each close. The reward buttons find this placement in the scene by its type.
class AdRewarded : public Platform::Component {
 public:
  Platform::Event<> EarnedReward;
  Platform::Event<> Closed;
  std::string idAndroid;  // the ad unit that is requested
  std::string idIOS;      // scene data kept for the other store; not requested

  void Construct(Platform::IAdsSdk& sdk) { _sdk = &sdk; }

  // Every show ends in Closed, with EarnedReward before it only for a view to the end. An ad that
  // cannot be shown is reported closed by the SDK; before the first request, at once.
  void Show();
  // Shows the ad and calls `onEarned` once if this show earns its reward; a close without a reward
  // forgets it. While one show waits for its close, further calls change nothing, so a reward only
  // ever reaches the caller whose show earned it.
  void ShowThen(std::function<void()> onEarned);
  // A loaded ad is waiting to be shown.
  bool IsReady() const;

  void Start() override;
  void OnDestroy() override;

 private:
  void ReequestRewardedAd();
  void OnEarnReward();
  void OnAdClosed();
  void ReportClosed();

  Platform::IAdsSdk* _sdk = nullptr;
  Platform::AdId _rewarded = 0;
  bool _showing = false;  // a ShowThen waits for its close
  std::function<void()> _onEarned;
};

}  // namespace Tarvello
