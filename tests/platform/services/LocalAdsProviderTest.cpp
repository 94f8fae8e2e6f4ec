// Simulated ads: fill delay, no-fill and never-earn modes, shows without an ad, the overlay's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/services/LocalAdsProvider.h"

namespace {

using Platform::AdId;
using Platform::LocalAdsMode;
using Platform::LocalAdsSettings;
using Events = std::vector<std::string>;

// The provider ticked from a headless frame loop (1/60 s frames), with every event written down.
class LocalAdsProviderTest : public ::testing::Test {
 protected:
  // Swaps in a fresh provider, so one test can call it several times. The old provider leaves the
  // world before the assignment destroys it, because the world must not tick an object that is
  // gone.
  void Make(LocalAdsSettings settings) {
    if (ads) world.RemoveTickable(*ads);
    ads = std::make_unique<Platform::LocalAdsProvider>(world.GetTime(), settings);
    world.AddTickable(*ads);
  }
  // ads is declared after world and is therefore destroyed first, so the provider is unregistered
  // here while both still exist.
  void TearDown() override {
    if (ads) world.RemoveTickable(*ads);
  }

  // Each callback appends one entry to events, so comparing the whole vector checks the order and
  // the number of reports as well as their kind.
  Platform::AdListener Listener() {
    return Platform::AdListener{
        .Loaded = [this] { events.push_back("loaded"); },
        .FailedToLoad = [this](const std::string& reason) { events.push_back("failed: " + reason); },
        .Opened = [this] { events.push_back("opened"); },
        .Closed = [this] { events.push_back("closed"); },
        .EarnedReward = [this] { events.push_back("earned"); },
    };
  }
  // Needs Make first. Sixty frames are one second of game time, enough for the default fill delay,
  // and the "loaded" entry is cleared so that callers compare only what happens afterwards.
  AdId LoadedRewarded() {
    const AdId ad = ads->CreateRewarded("rewarded-unit", Listener());
    ads->Load(ad);
    engine.Run(60);
    events.clear();
    return ad;
  }
  // Game time moves only when frames run, so the timings below do not depend on the speed of the
  // machine.
  double Now() const { return world.GetTime().time; }

  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine{world, backend};
  std::unique_ptr<Platform::LocalAdsProvider> ads;
  Events events;
};

TEST_F(LocalAdsProviderTest, AdFillsOnTheFirstTickAfterTheDelay) {
  // At 1/60 s a frame, 0.5 s is 30 frames, which is the frame count expected below. The loop's 2 s
  // limit ends the test with a failure instead of a hang if nothing is ever reported.
  Make({.fillDelaySeconds = 0.5});
  const AdId ad = ads->CreateInterstitial("unit", Listener());
  ads->Load(ad);
  EXPECT_TRUE(events.empty()) << "nothing may be reported from inside Load";

  while (events.empty() && Now() < 2.0) engine.RunFrame();
  EXPECT_EQ(events, Events{"loaded"});
  EXPECT_EQ(world.GetTime().frameCount, 30) << "loaded at game time " << Now();
  EXPECT_TRUE(ads->IsLoaded(ad));
}

struct ModeCase {
  const char* name;
  LocalAdsMode mode;
  bool rewarded;
  // The exact events expected from Show and the one frame after it; the load's own report is
  // cleared before that.
  Events afterShow;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// instead of the raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class LocalAdsModeTest : public LocalAdsProviderTest, public ::testing::WithParamInterface<ModeCase> {};

// Headless: a shown ad closes by itself on the next tick, watched to the end.
TEST_P(LocalAdsModeTest, LoadThenShowReportsWhatTheModeAllows) {
  const ModeCase& c = GetParam();
  Make({.mode = c.mode});
  const AdId ad = c.rewarded ? ads->CreateRewarded("r", Listener()) : ads->CreateInterstitial("i", Listener());
  ads->Load(ad);
  engine.Run(60);
  // NeverEarn fills like Normal; the two differ only in whether "earned" comes after the show.
  const bool fills = c.mode != LocalAdsMode::NoFill;
  EXPECT_EQ(events, fills ? Events{"loaded"} : Events{"failed: no fill"});
  EXPECT_EQ(ads->IsLoaded(ad), fills);

  events.clear();
  ads->Show(ad);
  EXPECT_TRUE(events.empty()) << "nothing may be reported from inside Show";
  engine.RunFrame();
  // A show with nothing loaded still ends in "closed", without "opened", so a caller that resumes
  // on close is not left waiting.
  EXPECT_EQ(events, c.afterShow);
  EXPECT_FALSE(ads->CurrentShownAd());
  EXPECT_FALSE(ads->IsLoaded(ad)) << "a shown ad is spent";
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, LocalAdsModeTest,
    ::testing::Values(ModeCase{"RewardedEarns", LocalAdsMode::Normal, true, {"opened", "earned", "closed"}},
                      ModeCase{"RewardedNeverEarn", LocalAdsMode::NeverEarn, true, {"opened", "closed"}},
                      ModeCase{"RewardedNoFill", LocalAdsMode::NoFill, true, {"closed"}},
                      ModeCase{"Interstitial", LocalAdsMode::Normal, false, {"opened", "closed"}},
                      ModeCase{"InterstitialNoFill", LocalAdsMode::NoFill, false, {"closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdsProviderTest, ShowBeforeTheFillClosesAtOnceAndTheFillStillArrives) {
  Make({});
  const AdId ad = ads->CreateRewarded("r", Listener());
  ads->Load(ad);
  // One frame is far short of the fill delay, so the ad is still loading when Show is called.
  engine.RunFrame();
  ads->Show(ad);
  engine.RunFrame();
  EXPECT_EQ(events, Events{"closed"}) << "the game must not wait for an ad that is not there";
  // The early Show does not cancel the pending load: "loaded" still follows within the next
  // second.
  engine.Run(60);
  EXPECT_EQ(events, (Events{"closed", "loaded"}));
}

struct OverlayCase {
  bool rewarded;
  bool watchedToEnd;
  Events afterClose;
};

// Windowed: the ad stays up until the overlay closes it.
TEST_F(LocalAdsProviderTest, ShownAdStaysUpUntilTheOverlayClosesIt) {
  // "earned" needs both a rewarded ad and a full watch, and it comes before "closed". Lacking
  // either one leaves just "closed".
  const OverlayCase cases[] = {
      {true, true, {"earned", "closed"}},
      {true, false, {"closed"}},
      {false, true, {"closed"}},
  };
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rewarded " << c.rewarded << ", watched to end " << c.watchedToEnd);
    // An empty autoCloseSeconds turns the automatic close off, so only CloseShownAd can end the
    // ad.
    Make({.adLengthSeconds = 5.0, .autoCloseSeconds = std::nullopt});
    const AdId ad =
        c.rewarded ? ads->CreateRewarded("unit-r", Listener()) : ads->CreateInterstitial("unit-i", Listener());
    ads->Load(ad);
    engine.Run(60);
    events.clear();

    ads->Show(ad);
    const double shownAt = Now();
    // 600 frames are 10 s, twice the ad's length: passing endsAt neither closes the ad nor earns
    // the reward.
    engine.Run(600);
    EXPECT_EQ(events, Events{"opened"});
    const auto shown = ads->CurrentShownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, ad);
    EXPECT_EQ(shown->adUnitId, c.rewarded ? "unit-r" : "unit-i");
    EXPECT_DOUBLE_EQ(shown->endsAt, shownAt + 5.0);

    events.clear();
    // The ad stops being the shown one at once, but its events wait for the next tick, as with
    // Load and Show.
    ads->CloseShownAd(c.watchedToEnd);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads->CurrentShownAd());
    engine.RunFrame();
    EXPECT_EQ(events, c.afterClose);
  }
}

TEST_F(LocalAdsProviderTest, HeadlessAutoCloseWaitsItsConfiguredTime) {
  Make({.autoCloseSeconds = 1.0});
  const AdId ad = LoadedRewarded();
  ads->Show(ad);
  const double shownAt = Now();
  while (events.size() < 3 && Now() < shownAt + 5.0) engine.RunFrame();
  EXPECT_EQ(events, (Events{"opened", "earned", "closed"}));
  // The tolerance is far below one frame (about 0.0167 s), so closing even a single frame early or
  // late fails.
  EXPECT_NEAR(Now(), shownAt + 1.0, 1e-9);
}

// The placements' pattern: on close, replace the spent ad with a new one from inside the handler.
TEST_F(LocalAdsProviderTest, AHandlerMayDestroyItsOwnAdAndRequestTheNext) {
  Make({});
  AdId current = 0;
  // A std::function held in a variable lets the Closed handler call request again. The handlers
  // capture these locals by reference, so no frame may run after they go out of scope.
  std::function<void()> request = [&] {
    current = ads->CreateInterstitial("i", {.Loaded = [&] { events.push_back("loaded"); },
                                            .Closed =
                                                [&] {
                                                  events.push_back("closed");
                                                  // The handler being run belongs to the ad destroyed
                                                  // here, so the provider has to cope with losing that
                                                  // ad in the middle of its own callback.
                                                  ads->Destroy(current);
                                                  request();
                                                }});
    ads->Load(current);
  };
  request();
  engine.Run(60);
  const AdId first = current;
  ads->Show(first);
  engine.Run(60);
  // There is no "opened" because this listener leaves Opened unset, which the provider must
  // accept. The second "loaded" comes from the replacement requested inside Closed.
  EXPECT_EQ(events, (Events{"loaded", "closed", "loaded"}));
  EXPECT_NE(current, first);
  EXPECT_TRUE(ads->IsLoaded(current));
}

TEST_F(LocalAdsProviderTest, DestroyedAdReportsNothingMore) {
  Make({});
  const AdId ad = LoadedRewarded();
  ads->Show(ad);
  // Destroy comes before any tick, so the events owed by Show are dropped along with the ad.
  ads->Destroy(ad);
  engine.Run(10);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ads->CurrentShownAd());
}

TEST_F(LocalAdsProviderTest, BannerIsOnScreenOnceLoadedAndUntilHidden) {
  Make({});
  const AdId banner = ads->CreateBanner("b", Platform::BannerPosition::Bottom, Listener());
  ads->Load(banner);
  EXPECT_FALSE(ads->VisibleBanner());
  engine.Run(60);
  // A banner needs no first Show: loading alone puts it on screen.
  EXPECT_EQ(ads->VisibleBanner(), Platform::BannerPosition::Bottom);
  ads->Hide(banner);
  EXPECT_FALSE(ads->VisibleBanner());
  // Showing it again after Hide takes effect at once, with no new load and no tick.
  ads->Show(banner);
  EXPECT_EQ(ads->VisibleBanner(), Platform::BannerPosition::Bottom);
  ads->Destroy(banner);
  EXPECT_FALSE(ads->VisibleBanner());
}

TEST_F(LocalAdsProviderTest, InitializeCompletesOnTheNextTick) {
  Make({});
  bool ready = false;
  ads->Initialize([&] { ready = true; });
  EXPECT_FALSE(ready);
  engine.RunFrame();
  EXPECT_TRUE(ready);
}

TEST(LocalAdsModeParse, KnownNamesAndAClearError) {
  std::string error;
  EXPECT_EQ(Platform::LocalAdsProvider::ParseMode("normal", error), LocalAdsMode::Normal);
  EXPECT_EQ(Platform::LocalAdsProvider::ParseMode("nofill", error), LocalAdsMode::NoFill);
  EXPECT_EQ(Platform::LocalAdsProvider::ParseMode("never-earn", error), LocalAdsMode::NeverEarn);
  EXPECT_TRUE(error.empty());
  // The accepted spelling is "nofill", so the hyphenated form yields no mode, and the error quotes
  // the rejected text.
  EXPECT_FALSE(Platform::LocalAdsProvider::ParseMode("no-fill", error));
  EXPECT_NE(error.find("'no-fill'"), std::string::npos) << error;
}

}  // namespace
