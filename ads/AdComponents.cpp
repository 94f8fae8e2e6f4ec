// The ad placements as content names them, with the readers of their ad unit fields.
#include "ads/AdComponents.h"

#include <string>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdRewarded.h"

namespace Tarvello {

namespace {

// The interstitial and rewarded placements both carry an Android and an iOS ad unit.
template <class Placement>
void RegisterFullScreenPlacement(Platform::ComponentRegistry& registry, std::string name) {
  registry.Register<Placement>(std::move(name), [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const std::string android = entry.String("idAndroid");
    const std::string ios = entry.String("idIOS");
    return [=](Placement& placement, const Platform::InstanceContext&) {
      placement.idAndroid = android;
      placement.idIOS = ios;
    };
  });
}

}  // namespace

void AdComponents::Register(Platform::ComponentRegistry& registry) {
  registry.Register<AdMob>("AdMob");
  registry.Register<AdBanner>("AdBanner", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const std::string android = entry.String("bannedIdAndroid");
    const std::string ios = entry.String("bannedIdIOS");
    return [=](AdBanner& banner, const Platform::InstanceContext&) {
      banner.bannedIdAndroid = android;
      banner.bannedIdIOS = ios;
    };
  });
  RegisterFullScreenPlacement<AdInterstitial>(registry, "AdInterstitial");
  RegisterFullScreenPlacement<AdRewarded>(registry, "AdRewarded");
}

}  // namespace Tarvello
