// Simulated ads for desktop and headless runs: fill after a short delay, one full-screen ad up at a time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/di/ITickable.h"
#include "platform/engine/Time.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/IAdsSdk.h"

namespace Platform {

enum class LocalAdsMode {
  Normal,     // every request fills
  NoFill,     // every request fails to load
  NeverEarn,  // rewarded ads close without a reward, even when watched to the end
};

struct LocalAdsSettings {
  LocalAdsMode mode = LocalAdsMode::Normal;
  double fillDelaySeconds = 0.5;  // game time from Load to Loaded (or FailedToLoad)
  double adLengthSeconds = 5.0;   // a full view; the window's overlay counts down to its end
  // Headless: a shown ad closes by itself, watched to the end, this long after it opened.
  // None (windowed): it stays up until CloseShownAd, called by the overlay the player closes.
  std::optional<double> autoCloseSeconds = 0.0;
};

// The full-screen ad that is up, for the window backend to draw its overlay.
struct ShownAdInfo {
  AdId id = 0;
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  double openedAt = 0.0;  // game time
  double endsAt = 0.0;    // openedAt + adLengthSeconds: from then on closing counts as watched to the end
};

// Bound with the frame loop as a tickable (World::AddTickable): every event is delivered from Tick,
// before the components' Update, on the main thread. Time is read from the game clock it is given, so
// headless runs fill and close at the same frames every time. A paused game runs no ticks, so an ad
// shown during a pause reports nothing until the game resumes.
class LocalAdsProvider : public IAdsSdk, public ITickable {
 public:
  LocalAdsProvider(const Time& clock, LocalAdsSettings settings, DiagnosticSink diagnostics = {});
  // Pending callbacks hold this object's address.
  LocalAdsProvider(const LocalAdsProvider&) = delete;
  LocalAdsProvider& operator=(const LocalAdsProvider&) = delete;

  // "normal", "nofill" or "never-earn"; on anything else returns nothing and sets `error`.
  static std::optional<LocalAdsMode> ParseMode(std::string_view text, std::string& error);

  void Initialize(std::function<void()> onInitialized) override;
  AdId CreateBanner(std::string_view adUnitId, BannerPosition position, AdListener listener) override;
  AdId CreateInterstitial(std::string_view adUnitId, AdListener listener) override;
  AdId CreateRewarded(std::string_view adUnitId, AdListener listener) override;
  void Load(AdId ad) override;
  bool IsLoaded(AdId ad) const override;
  void Show(AdId ad) override;
  void Hide(AdId banner) override;
  void Destroy(AdId ad) override;

  // Closes the full-screen ad that is up; a rewarded ad earns only when `watchedToEnd` (and the mode allows).
  // Its events follow on the next tick. Does nothing when no ad is up.
  void CloseShownAd(bool watchedToEnd);
  std::optional<ShownAdInfo> CurrentShownAd() const;
  // The position of the banner on screen (the newest one loaded and not hidden), if any.
  std::optional<BannerPosition> VisibleBanner() const;

  // Auto-closes a shown ad whose time is up, completes loads whose delay is over, then delivers events.
  void Tick() override;

 private:
  enum class State { Idle, Loading, Loaded, Showing };
  struct Ad {
    AdFormat format;
    std::string adUnitId;
    BannerPosition position = BannerPosition::Bottom;
    AdListener listener;
    State state = State::Idle;
    double readyAt = 0.0;
    bool hidden = false;  // banners only
  };
  using Handler = std::function<void()> AdListener::*;

  AdId Create(AdFormat format, std::string_view adUnitId, AdListener listener);
  Ad* Find(AdId id);
  const Ad* Find(AdId id) const;
  void CompleteLoads(double now);
  void ShowFullScreen(AdId id, Ad& ad);
  void Close(bool watchedToEnd);
  // Queues one of the ad's events for the next delivery; the handler is looked up then, so an ad
  // destroyed meanwhile reports nothing, and an ad destroyed by its own handler is safe.
  void Raise(AdId id, Handler event);
  void RaiseFailedToLoad(AdId id, std::string reason);
  void Note(const std::string& line) const;

  const Time& _clock;
  LocalAdsSettings _settings;
  DiagnosticSink _diagnostics;
  DeferredCalls _calls;
  std::map<AdId, Ad> _ads;  // by id: loads due on the same tick complete in creation order
  AdId _nextId = 1;
  std::optional<ShownAdInfo> _shown;
};

}  // namespace Platform
