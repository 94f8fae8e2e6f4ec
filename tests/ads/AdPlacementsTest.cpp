// The ad placements over the simulated SDK: start-up, banner, interstitial and rewarded events and their re-requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdRewarded.h"
#include "platform/services/LocalAdsProvider.h"
#include "tests/platform/EngineFixture.h"

namespace AdsTests {
namespace {

// Drives the ad placements against a simulated ads SDK inside a stepped engine world, so fills,
// shows and closes happen on frames the test chooses. The constructor puts the SDK on the world's
// tick list, Add creates a placement wired to it, and Close ends the ad that is up. The SDK's log
// lines collect in notes and the placements' events in events, where the tests compare them. A
// test that needs a loaded ad has to step the world after Add, because placements request on a
// frame and not while being added.
class AdPlacements : public EngineFixture, public ::testing::Test {
 protected:
  AdPlacements() : sdk(world.GetTime(), Settings(), [this](std::string_view line) { notes.emplace_back(line); }) {
    world.AddTickable(sdk);
  }
  // The placements go first and free their ads in the SDK, as at a scene unload.
  ~AdPlacements() override {
    world.Shutdown();
    // The world comes from the base fixture and outlives the sdk member, so the SDK must leave its
    // tick list before it is destroyed.
    world.RemoveTickable(sdk);
  }

  static Platform::LocalAdsSettings Settings() {
    Platform::LocalAdsSettings settings;
    // With no delay an ad arrives within the two or three frames the tests step.
    settings.fillDelaySeconds = 0.0;
    settings.autoCloseSeconds = std::nullopt;  // the test closes every ad
    return settings;
  }
  template <class Placement>
  Placement& Add() {
    Platform::GameObject& object = world.CreateGameObject("Ads");
    // Kept inactive so the placement cannot wake before Construct has handed it the SDK.
    object.SetActive(false);
    auto& placement = object.AddComponent<Placement>();
    placement.Construct(sdk);
    object.SetActive(true);
    return placement;
  }
  void Close(bool watched) {
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(sdk.CurrentShownAd()) << "no ad is up";
    sdk.CloseShownAd(watched);
    // These frames deliver the close and let the follow-up request fill, so callers can expect
    // IsReady straight afterwards.
    Step(2);
  }
  bool Noted(std::string_view text) const {
    for (const auto& line : notes)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared before sdk, whose log callback appends here: the list is built first and destroyed
  // last.
  std::vector<std::string> notes;
  Platform::LocalAdsProvider sdk;
  std::vector<std::string> events;
};

TEST_F(AdPlacements, AdMobStartsTheSdkWhenCreated) {
  Add<Tarvello::AdMob>();
  EXPECT_TRUE(Noted("initialised"));
}

TEST_F(AdPlacements, BannerIgnoresShowAndHideUntilRequestedThenFollowsThem) {
  auto& banner = Add<Tarvello::AdBanner>();
  banner.bannedIdAndroid = "banner-unit";
  banner.ShowBanner(false);
  banner.ShowBanner(true);
  EXPECT_FALSE(banner.HasBanner());

  Step(3);
  ASSERT_TRUE(banner.HasBanner());
  EXPECT_EQ(sdk.VisibleBanner(), Platform::BannerPosition::Bottom);
  banner.ShowBanner(false);
  EXPECT_FALSE(sdk.VisibleBanner());
  banner.ShowBanner(true);
  EXPECT_TRUE(sdk.VisibleBanner());
}

TEST_F(AdPlacements, InterstitialReportsEachCloseOnceAndRequestsTheNextAtOnce) {
  auto& interstitial = Add<Tarvello::AdInterstitial>();
  // Set after Add but before the first step, in time for the request; the shown ad's unit id below
  // proves it was used.
  interstitial.idAndroid = "interstitial-unit";
  interstitial.AdClosed.Subscribe([this] { events.push_back("closed"); });
  Step(2);
  ASSERT_TRUE(interstitial.IsReady());

  interstitial.Show();
  Step();
  EXPECT_EQ(sdk.CurrentShownAd()->adUnitId, "interstitial-unit");
  Close(true);
  EXPECT_EQ(events, std::vector<std::string>{"closed"});
  EXPECT_TRUE(interstitial.IsReady());  // the next one was asked for right after the close
}

TEST_F(AdPlacements, InterstitialWithoutAnAdStillLeadsOn) {
  auto& interstitial = Add<Tarvello::AdInterstitial>();
  int led = 0;
  // Before its first frame there is no ad at all: the close is reported at once.
  interstitial.ShowThen([&] { ++led; });
  EXPECT_EQ(led, 1);
}

struct RewardCase {
  const char* name;
  bool watched;
  std::vector<std::string> events;
};

class RewardedClose : public AdPlacements, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedClose, RaisesTheRewardOnlyForAFullViewAndRequestsAFreshAd) {
  auto& rewarded = Add<Tarvello::AdRewarded>();
  rewarded.EarnedReward.Subscribe([this] { events.push_back("earned"); });
  rewarded.Closed.Subscribe([this] { events.push_back("closed"); });
  int rewards = 0;
  Step(2);
  rewarded.ShowThen([&] { ++rewards; });
  Step();
  Close(GetParam().watched);
  EXPECT_EQ(events, GetParam().events);
  EXPECT_EQ(rewards, GetParam().watched ? 1 : 0);
  EXPECT_TRUE(rewarded.IsReady());

  // The next show's reward reaches only the next caller.
  int later = 0;
  rewarded.ShowThen([&] { ++later; });
  Step();
  Close(true);
  // A callback kept from the first show would raise this count to 2 after a full view, or to 1
  // after an early close.
  EXPECT_EQ(rewards, GetParam().watched ? 1 : 0);
  EXPECT_EQ(later, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, RewardedClose,
                         ::testing::Values(RewardCase{"Watched", true, {"earned", "closed"}},
                                           RewardCase{"ClosedEarly", false, {"closed"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPlacements, AGonePlacementTakesItsAdsWithIt) {
  auto& rewarded = Add<Tarvello::AdRewarded>();
  int closes = 0;
  rewarded.Closed.Subscribe([&] { ++closes; });
  Step(2);
  rewarded.Show();
  Step();
  world.Destroy(rewarded.GetGameObject());
  Step();
  EXPECT_FALSE(sdk.CurrentShownAd());
  // Extra frames give a late close event the chance to arrive before the count is checked.
  Step(3);
  EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace AdsTests
