// Simulated ads: per-ad load state on the game clock, events delivered from the tick.
#include "platform/services/LocalAdsProvider.h"

#include <array>
#include <utility>

namespace Platform {

namespace {

// Loads due "now" must not miss a frame to the rounding of frame count times frame step.
constexpr double ClockSlack = 1e-9;

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "ad";
}

}  // namespace

LocalAdsProvider::LocalAdsProvider(const Time& clock, LocalAdsSettings settings, DiagnosticSink diagnostics)
    : _clock(clock), _settings(settings), _diagnostics(std::move(diagnostics)) {}

std::optional<LocalAdsMode> LocalAdsProvider::ParseMode(std::string_view text, std::string& error) {
  static constexpr std::array<std::pair<std::string_view, LocalAdsMode>, 3> modes = {{
      {"normal", LocalAdsMode::Normal},
      {"nofill", LocalAdsMode::NoFill},
      {"never-earn", LocalAdsMode::NeverEarn},
  }};
  // The match is exact and case-sensitive, so "Normal" is refused. On a match `error` keeps
  // whatever it held before.
  for (const auto& [name, mode] : modes)
    if (text == name) return mode;
  error = "unknown ad mode '" + std::string(text) + "' (expected normal, nofill or never-earn)";
  return std::nullopt;
}

void LocalAdsProvider::Initialize(std::function<void()> onInitialized) {
  Note("ads: initialised");
  // Queued even though nothing has to be waited for, so the callback runs from Tick and not inside
  // this call. An empty one is not queued.
  if (onInitialized) _calls.Post(std::move(onInitialized));
}

AdId LocalAdsProvider::CreateBanner(std::string_view adUnitId, BannerPosition position, AdListener listener) {
  const AdId id = Create(AdFormat::Banner, adUnitId, std::move(listener));
  _ads.at(id).position = position;
  return id;
}

AdId LocalAdsProvider::CreateInterstitial(std::string_view adUnitId, AdListener listener) {
  return Create(AdFormat::Interstitial, adUnitId, std::move(listener));
}

AdId LocalAdsProvider::CreateRewarded(std::string_view adUnitId, AdListener listener) {
  return Create(AdFormat::Rewarded, adUnitId, std::move(listener));
}

AdId LocalAdsProvider::Create(AdFormat format, std::string_view adUnitId, AdListener listener) {
  // Ids start at 1, which leaves 0 free to mean no ad, and are not reused: an event still queued
  // for a destroyed ad cannot reach a newer one.
  const AdId id = _nextId++;
  _ads.emplace(id, Ad{format, std::string(adUnitId), BannerPosition::Bottom, std::move(listener)});
  return id;
}

void LocalAdsProvider::Load(AdId id) {
  Ad* ad = Find(id);
  // A request while one is under way, loaded or on screen changes nothing, as with a real SDK.
  if (!ad || ad->state != State::Idle) return;
  ad->state = State::Loading;
  // With the default delay of 0.5, a Load at game time 2.0 is due at 2.5 and completes in the
  // first Tick that reaches it.
  ad->readyAt = _clock.time + _settings.fillDelaySeconds;
}

bool LocalAdsProvider::IsLoaded(AdId id) const {
  const Ad* ad = Find(id);
  return ad && ad->state == State::Loaded;
}

void LocalAdsProvider::Show(AdId id) {
  Ad* ad = Find(id);
  if (!ad) return;
  if (ad->format == AdFormat::Banner) {
    ad->hidden = false;
    return;
  }
  if (ad->state == State::Showing) return;  // already up: its Closed is still to come
  // One full-screen ad at a time: a loaded ad asked for while another is up falls through to the
  // immediate Closed below. It stays Loaded, so a later Show can still present it.
  if (ad->state == State::Loaded && !_shown) {
    ShowFullScreen(id, *ad);
    return;
  }
  Note(std::string("ads: no ") + FormatName(ad->format) + " ready to show; closed at once");
  Raise(id, &AdListener::Closed);
}

void LocalAdsProvider::ShowFullScreen(AdId id, Ad& ad) {
  ad.state = State::Showing;
  const double now = _clock.time;
  _shown = ShownAdInfo{id, ad.format, ad.adUnitId, now, now + _settings.adLengthSeconds};
  Note(std::string("ads: showing ") + FormatName(ad.format) + " '" + ad.adUnitId + "'");
  Raise(id, &AdListener::Opened);
}

void LocalAdsProvider::Hide(AdId id) {
  Ad* ad = Find(id);
  // Only the flag changes, so a banner hidden while loading still loads and stays out of sight
  // until Show.
  if (ad && ad->format == AdFormat::Banner) ad->hidden = true;
}

void LocalAdsProvider::Destroy(AdId id) {
  // The shown record has to go together with the ad: Close looks its id up with `at`, which throws
  // once the ad is erased.
  if (_shown && _shown->id == id) _shown.reset();
  _ads.erase(id);
}

void LocalAdsProvider::CloseShownAd(bool watchedToEnd) {
  if (_shown) Close(watchedToEnd);
}

// Needs an ad on screen, since it reads `_shown` unchecked; CloseShownAd and Tick both test for
// one first.
void LocalAdsProvider::Close(bool watchedToEnd) {
  const AdId id = _shown->id;
  _shown.reset();
  Ad& ad = _ads.at(id);
  ad.state = State::Idle;  // spent: a new Load may fill it again
  const bool earns = ad.format == AdFormat::Rewarded && watchedToEnd && _settings.mode != LocalAdsMode::NeverEarn;
  Note(std::string("ads: ") + FormatName(ad.format) + " closed" +
       (ad.format == AdFormat::Rewarded ? (earns ? ", reward earned" : ", no reward") : ""));
  // Queued ahead of Closed, because listeners are promised the reward first.
  if (earns) Raise(id, &AdListener::EarnedReward);
  Raise(id, &AdListener::Closed);
}

std::optional<ShownAdInfo> LocalAdsProvider::CurrentShownAd() const { return _shown; }

std::optional<BannerPosition> LocalAdsProvider::VisibleBanner() const {
  // Ids grow with each creation, so walking the map backwards meets the newest banner first. With
  // banner 1 at Top and banner 4 at Bottom both loaded, the answer is Bottom; hiding 4 makes it
  // Top.
  for (auto it = _ads.rbegin(); it != _ads.rend(); ++it) {
    const Ad& ad = it->second;
    if (ad.format == AdFormat::Banner && ad.state == State::Loaded && !ad.hidden) return ad.position;
  }
  return std::nullopt;
}

void LocalAdsProvider::Tick() {
  const double now = _clock.time;
  // The test is whether autoCloseSeconds is set, not its value: the default 0.0 closes the ad on
  // the next tick, as watched to the end, whatever endsAt says.
  if (_shown && _settings.autoCloseSeconds && now + ClockSlack >= _shown->openedAt + *_settings.autoCloseSeconds)
    Close(true);
  CompleteLoads(now);
  _calls.RunDue();
}

void LocalAdsProvider::CompleteLoads(double now) {
  // Events are only queued in this loop, so no handler can create or destroy ads while the map is
  // being walked.
  for (auto& [id, ad] : _ads) {
    // The slack lets a clock at 2.4999999999 complete a load due at 2.5 instead of leaving it for
    // another frame.
    if (ad.state != State::Loading || now + ClockSlack < ad.readyAt) continue;
    if (_settings.mode == LocalAdsMode::NoFill) {
      // Back to Idle, so the owner can call Load again after the failure.
      ad.state = State::Idle;
      RaiseFailedToLoad(id, "no fill");
    } else {
      ad.state = State::Loaded;
      Raise(id, &AdListener::Loaded);
    }
  }
}

// The cast is valid because this overload is only reached on a non-const provider, whose ads are
// not const either.
LocalAdsProvider::Ad* LocalAdsProvider::Find(AdId id) { return const_cast<Ad*>(std::as_const(*this).Find(id)); }

const LocalAdsProvider::Ad* LocalAdsProvider::Find(AdId id) const {
  auto it = _ads.find(id);
  return it == _ads.end() ? nullptr : &it->second;
}

// `event` is a pointer to one of the listener's no-argument members, so one function serves them
// all; FailedToLoad carries a reason and needs its own below.
void LocalAdsProvider::Raise(AdId id, Handler event) {
  _calls.Post([this, id, event] {
    const Ad* ad = Find(id);
    if (!ad || !(ad->listener.*event)) return;
    auto handler = ad->listener.*event;  // a copy: the handler may destroy or replace this ad
    handler();
  });
}

void LocalAdsProvider::RaiseFailedToLoad(AdId id, std::string reason) {
  _calls.Post([this, id, reason = std::move(reason)] {
    const Ad* ad = Find(id);
    if (!ad || !ad->listener.FailedToLoad) return;
    // Copied for the same reason as in Raise: destroying the ad inside the handler would otherwise
    // destroy the function being run.
    auto handler = ad->listener.FailedToLoad;
    handler(reason);
  });
}

void LocalAdsProvider::Note(const std::string& line) const {
  if (_diagnostics) _diagnostics(line);
}

}  // namespace Platform
