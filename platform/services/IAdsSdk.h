// The advertising SDK as the game's ad placements use it: start-up, one banner, interstitial and rewarded ads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Names one ad created through the SDK; 0 is no ad.
using AdId = int;

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { Top, Bottom };

// What an ad reports. An empty member is not subscribed. Every call arrives on the main thread, from
// the SDK's tick, never from inside the SDK call that caused it.
struct AdListener {
  std::function<void()> Loaded{};
  std::function<void(const std::string& reason)> FailedToLoad{};
  std::function<void()> Opened{};
  std::function<void()> Closed{};
  std::function<void()> EarnedReward{};  // rewarded ads only; before Closed, and only for a view to the end
};

class IAdsSdk {
 public:
  virtual ~IAdsSdk() = default;

  // Starts the SDK; `onInitialized` (may be empty) is called once it is ready. Loads need not wait for it.
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  // A full-width banner anchored at `position`. It is visible once loaded, unless hidden.
  virtual AdId CreateBanner(std::string_view adUnitId, BannerPosition position, AdListener listener) = 0;
  virtual AdId CreateInterstitial(std::string_view adUnitId, AdListener listener) = 0;
  virtual AdId CreateRewarded(std::string_view adUnitId, AdListener listener) = 0;

  // Requests an ad for `ad` (the request carries no options). Loaded or FailedToLoad follows.
  virtual void Load(AdId ad) = 0;
  virtual bool IsLoaded(AdId ad) const = 0;
  // A banner: visible again. An interstitial or rewarded ad: shown full screen until closed; when none
  // is loaded, Closed follows at once (a rewarded ad without EarnedReward), so no caller waits for an
  // ad that cannot come.
  virtual void Show(AdId ad) = 0;
  // Banners only: out of sight, kept loaded.
  virtual void Hide(AdId banner) = 0;
  // Frees the ad; events of it still pending are dropped. An owner destroys its ads before it goes,
  // so no callback reaches a dead object. Unknown ids are ignored.
  virtual void Destroy(AdId ad) = 0;
};

}  // namespace Platform
