// The ad placements as content names them, with the readers of their ad unit fields.
#include "ads/AdComponents.h"

#include <string>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdRewarded.h"
#include "platform/content/FieldTable.h"

namespace Tarvello {

namespace {

// The interstitial and rewarded placements both carry an Android and an iOS ad unit.
template <class Placement>
void RegisterFullScreenPlacement(Platform::ComponentRegistry& registry, std::string name) {
  registry.Register<Placement>(std::move(name), PLATFORM_CONTENT_FIELDS(Placement, idAndroid, idIOS));
}

}  // namespace

void AdComponents::Register(Platform::ComponentRegistry& registry) {
  registry.Register<AdMob>("AdMob");
  registry.Register<AdBanner>("AdBanner", PLATFORM_CONTENT_FIELDS(AdBanner, bannedIdAndroid, bannedIdIOS));
  RegisterFullScreenPlacement<AdInterstitial>(registry, "AdInterstitial");
  RegisterFullScreenPlacement<AdRewarded>(registry, "AdRewarded");
}

}  // namespace Tarvello
