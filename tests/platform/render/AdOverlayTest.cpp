// The ad overlays: a full-screen ad owns the pointer, its close button closes it, and only a view to the end earns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/render/AdOverlay.h"
#include "platform/render/UiScaler.h"
#include "platform/services/LocalAdsProvider.h"

namespace {

using Platform::AdId;
using Platform::InputEvent;
using Events = std::vector<std::string>;

constexpr glm::vec2 Window{720.0f, 1280.0f};

class AdOverlayTest : public ::testing::Test {
 protected:
  Platform::AdListener Listener() {
    return {.Closed = [this] { events.push_back("closed"); }, .EarnedReward = [this] { events.push_back("earned"); }};
  }
  // An ad of the format, loaded and shown now; it ends 5 s later, at the time returned.
  double Shown(Platform::AdFormat format) {
    const AdId ad = format == Platform::AdFormat::Rewarded ? ads.CreateRewarded("unit", Listener())
                                                           : ads.CreateInterstitial("unit", Listener());
    ads.Load(ad);
    ads.Tick();
    ads.Show(ad);
    ads.Tick();
    events.clear();
    return ads.CurrentShownAd()->endsAt;
  }
  void At(double seconds) {
    clock.time = seconds;
    ads.Tick();
  }
  // A press and release at a reference point; true when the overlay took both.
  bool Tap(glm::vec2 reference) {
    const glm::vec2 window = Platform::UiScaler(Window).ReferenceToWindow(reference);
    const bool down = overlay.TakePointer({InputEvent::Kind::PointerDown, window}, clock.time, Window);
    const bool up = overlay.TakePointer({InputEvent::Kind::PointerUp, window}, clock.time, Window);
    ads.Tick();
    return down && up;
  }
  static glm::vec2 Centre(const Platform::UiRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

  Platform::Time clock;
  Platform::LocalAdsProvider ads{
      clock,
      Platform::LocalAdsSettings{.fillDelaySeconds = 0.0, .adLengthSeconds = 5.0, .autoCloseSeconds = std::nullopt}};
  Platform::AdOverlay overlay{ads};
  Platform::AdOverlay::Layout layout = Platform::AdOverlay::LayoutFor(Window);
  Events events;
};

TEST_F(AdOverlayTest, RewardedEarnsOnlyWhenWatchedToTheEnd) {
  double end = Shown(Platform::AdFormat::Rewarded);
  EXPECT_TRUE(Tap(Centre(layout.action))) << "presses anywhere belong to the ad";
  EXPECT_TRUE(ads.CurrentShownAd());
  clock.time = end - 0.1;
  EXPECT_TRUE(Tap(Centre(layout.close)));
  EXPECT_FALSE(ads.CurrentShownAd()) << "a rewarded ad may be closed early";
  EXPECT_EQ(events, (Events{"closed"}));

  end = Shown(Platform::AdFormat::Rewarded);
  clock.time = end;
  EXPECT_TRUE(Tap(Centre(layout.close)));
  EXPECT_EQ(events, (Events{"earned", "closed"}));
}

TEST_F(AdOverlayTest, InterstitialClosesOnlyOnceItsCountdownEnds) {
  const double end = Shown(Platform::AdFormat::Interstitial);
  clock.time = end - 2.0;
  EXPECT_TRUE(Tap(Centre(layout.close)));
  EXPECT_TRUE(ads.CurrentShownAd());
  clock.time = end + 0.5;
  // Pressing the close button and sliding off it is no click.
  const glm::vec2 close = Platform::UiScaler(Window).ReferenceToWindow(Centre(layout.close));
  EXPECT_TRUE(overlay.TakePointer({InputEvent::Kind::PointerDown, close}, clock.time, Window));
  EXPECT_TRUE(overlay.TakePointer({InputEvent::Kind::PointerUp, glm::vec2(10, 1200)}, clock.time, Window));
  EXPECT_TRUE(ads.CurrentShownAd());
  EXPECT_TRUE(Tap(Centre(layout.close)));
  EXPECT_EQ(events, (Events{"closed"}));
}

TEST_F(AdOverlayTest, TheGameKeepsEverythingElse) {
  // A press the game took before the ad went up keeps its release.
  const AdId ad = ads.CreateInterstitial("unit", Listener());
  ads.Load(ad);
  At(1.0);
  EXPECT_FALSE(overlay.TakePointer({InputEvent::Kind::PointerDown, {100, 100}}, clock.time, Window));
  ads.Show(ad);
  At(1.0);
  EXPECT_FALSE(overlay.TakePointer({InputEvent::Kind::PointerUp, {100, 100}}, clock.time, Window));
  EXPECT_FALSE(overlay.TakePointer({InputEvent::Kind::KeyDown, {}}, clock.time, Window));

  // With only a banner up, presses on it are the banner's and the rest is the game's.
  clock.time = 7.0;
  Tap(Centre(layout.close));
  const AdId banner = ads.CreateBanner("banner", Platform::BannerPosition::Bottom, {});
  ads.Load(banner);
  At(7.0);
  ASSERT_TRUE(ads.VisibleBanner());
  EXPECT_TRUE(Tap(Centre(layout.banner)));
  EXPECT_FALSE(Tap({540, 960}));
  std::vector<Platform::UiDraw> draws;
  overlay.AppendDraws(clock.time, Window, draws);
  EXPECT_FALSE(draws.empty());
  ads.Hide(banner);
  draws.clear();
  overlay.AppendDraws(clock.time, Window, draws);
  EXPECT_TRUE(draws.empty());
}

}  // namespace
