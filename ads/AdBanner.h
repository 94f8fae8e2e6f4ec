// The banner at the bottom of the screen: requested on the placement's first frame, hidden and shown by the UI.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/services/IAdsSdk.h"

namespace Tarvello {

class AdBanner : public Platform::Component {
 public:
  std::string bannedIdAndroid;  // the ad unit that is requested
  std::string bannedIdIOS;      // scene data kept for the other store; not requested

  void Construct(Platform::IAdsSdk& sdk) { _sdk = &sdk; }

  // Shows or hides the banner; before the banner has been requested this does nothing.
  void ShowBanner(bool state);
  bool HasBanner() const { return _banner != 0; }

  void Start() override;
  void OnDestroy() override;

 private:
  void RequestBanner();

  Platform::IAdsSdk* _sdk = nullptr;
  Platform::AdId _banner = 0;
};

}  // namespace Tarvello
