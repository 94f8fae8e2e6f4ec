// The full-screen ad between a won level and the next one, and before a restart; reports when it closes.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/services/IAdsSdk.h"

namespace Tarvello {

// Holds one interstitial at a time: requested on the first frame, replaced by a fresh request after
// each close. The screens that lead on after an ad find this placement in the scene by its type.
class AdInterstitial : public Platform::Component {
 public:
  Platform::Event<> AdClosed;
  std::string idAndroid;  // the ad unit that is requested
  std::string idIOS;      // scene data kept for the other store; not requested

  void Construct(Platform::IAdsSdk& sdk) { _sdk = &sdk; }

  // Every show ends in AdClosed: an ad that cannot be shown is reported closed by the SDK on its next
  // tick, and before the first request there is no ad at all, so the close is reported at once.
  void Show();
  // Shows the ad and calls `next` once, when it has closed. While an earlier `next` still waits for
  // its close, further calls change nothing: however often the player presses, one ad leads on once.
  void ShowThen(std::function<void()> next);
  bool IsReady() const;

  void Start() override;
  void OnDestroy() override;

 private:
  void RequestInterstitial();
  void OnAdClosed();
  void ReportClosed();

  Platform::IAdsSdk* _sdk = nullptr;
  Platform::AdId _interstitial = 0;
  std::function<void()> _next;
};

}  // namespace Tarvello
