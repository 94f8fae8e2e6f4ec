// The banner at the bottom of the screen: requested on the placement's first frame, hidden and shown by the UI.
#include "ads/AdBanner.h"

namespace Tarvello {

void AdBanner::Start() { RequestBanner(); }

void AdBanner::RequestBanner() {
  if (!_sdk) return;
  // The SDK sizes the banner to the full screen width at the portrait adaptive height.
  _banner = _sdk->CreateBanner(bannedIdAndroid, Platform::BannerPosition::Bottom, {});
  _sdk->Load(_banner);
}

void AdBanner::ShowBanner(bool state) {
  if (!_banner) return;
  if (state)
    _sdk->Show(_banner);
  else
    _sdk->Hide(_banner);
}

void AdBanner::OnDestroy() {
  if (_banner) _sdk->Destroy(_banner);
  _banner = 0;
}

}  // namespace Tarvello
