// X-ray bodies: which body the remote flag picks, where it stands, the sockets it offers and the underwear colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AppConfigGlobal.h"
#include "platform/EngineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/services/HeadlessScreen.h"
#include "screening/NamedTemplate.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetFactory.h"

namespace {

using Tarvello::Characters::ScanTarget;
using Tarvello::Characters::ScanTargetFactory;
using Tarvello::Characters::ScanTargetItem;

// Gives the same answer for every key and ignores the default, so a test can switch the choice of
// body with one field.
struct RemoteFlag : Platform::IRemoteConfig {
  bool naked = false;
  void SubscribeFetchCompleted(std::function<void(Platform::RemoteConfigOrigin)>) override {}
  void FetchConfigs(const Platform::RemoteAttributes&, const Platform::RemoteAttributes&) override {}
  bool GetBool(std::string_view, bool) const override { return naked; }
};

// A body whose sockets sit at several depths, with decoys that only look like sockets.
Platform::TemplateRef Body(const std::string& name, int sockets) {
  Platform::Template body = ScreeningTests::Named(name);
  body.With<ScanTarget>().With<Platform::Animator>();
  Platform::Template spine = ScreeningTests::Named("Spine");
  // Even sockets hang directly under the body and odd ones under the spine. With seven, 0, 2, 4
  // and 6 are direct children and 1, 3 and 5 lie one level deeper, so a search of the direct
  // children alone would miss three.
  for (int i = 0; i < sockets; ++i) {
    Platform::Template socket = ScreeningTests::Named("_socket_" + std::to_string(i));
    (i % 2 ? spine : body).Child(std::move(socket));
  }
  // One decoy has the word at the end and the other lacks the leading underscore, so neither
  // starts with `_socket_`. A loose substring match would pick them up.
  spine.Child(ScreeningTests::Named("Spine_socket")).Child(ScreeningTests::Named("socket"));
  body.Child(std::move(spine));
  return std::make_shared<const Platform::Template>(std::move(body));
}

struct ScanTargetTest : ::testing::Test {
  ScanTargetTest() {
    container.BindInstance(container);
    container.BindInstance(bodySettings);
    container.BindInstance(factorySettings);
    container.BindInstance(random);
    container.BindInstance(appConfig);
    // Replaces the real item source: it records the sockets each new body offers and returns no
    // items, so the tests see the choice of sockets without needing any item templates.
    container.BindFactory<ScanTargetItem::Factory>([this](const std::vector<Platform::Transform*>& sockets) {
      offered.push_back(sockets);
      return std::vector<Platform::Ref<ScanTargetItem>>{};
    });
    container.BindFactoryServedBy<ScanTarget::Factory, ScanTargetFactory>();
  }

  ScanTarget& Create(bool male, glm::vec3 position = {}, float angle = 0.0f) {
    return *container.Resolve<ScanTarget::Factory>().Create(male, position, angle);
  }
  void SetNaked(bool naked) {
    // The flag has to change before the settings are applied, so that applying them picks up the
    // new value.
    remote.naked = naked;
    appConfig.ApplyRemoteSettings(Platform::RemoteConfigOrigin::Fetched);
  }

  EngineFixture f;
  Platform::Container container{f.world};
  Platform::Random random{7};
  RemoteFlag remote;
  Platform::HeadlessScreen screen;
  Tarvello::AppConfigGlobal appConfig{remote, screen};
  std::shared_ptr<Platform::Material> underwear = std::make_shared<Platform::Material>("Underwear");
  // Holds the same material as `underwear`, which must be declared earlier, so a test can read the
  // painted colour straight from that member.
  ScanTarget::Settings bodySettings{underwear, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}};
  ScanTargetFactory::Settings factorySettings{Body("Male", 7), Body("Female", 7), Body("Skeleton", 7)};
  // One entry per created body, in order of creation; back() belongs to the latest.
  std::vector<std::vector<Platform::Transform*>> offered;
};

TEST_F(ScanTargetTest, TheRemoteFlagChoosesBetweenTheSexesBodiesAndTheSkeleton) {
  struct Case {
    bool naked;
    bool male;
    const char* body;
  };
  // The sex matters only when the flag is on: both cases with it off give the skeleton, and those
  // with it on give Male or Female.
  for (const Case& c : {Case{false, true, "Skeleton"}, Case{false, false, "Skeleton"}, Case{true, true, "Male"},
                        Case{true, false, "Female"}}) {
    SetNaked(c.naked);
    EXPECT_EQ(Create(c.male).GetGameObject().Name(), c.body) << "naked " << c.naked << ", male " << c.male;
  }
}

TEST_F(ScanTargetTest, StandsWhereThePassengerStandsWithItsHeadingAndNoParent) {
  ScanTarget& body = Create(true, {1.0f, 0.0f, 3.0f}, 90.0f);
  const Platform::Transform& t = body.GetTransform();
  // Without a parent, the local angles read below are also the world heading.
  EXPECT_EQ(t.Parent(), nullptr);
  EXPECT_NEAR(glm::distance(t.Position(), glm::vec3(1.0f, 0.0f, 3.0f)), 0.0f, 1e-5f);
  EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(&body.Animator(), body.GetGameObject().GetComponent<Platform::Animator>());
}

TEST_F(ScanTargetTest, OffersAtMostFiveOfItsSocketsChosenAtRandom) {
  std::set<std::string> seen;
  // Five of seven are offered, so with equal chances a given socket is left out of one body with
  // probability 2/7. Over 20 bodies that is about 1 in 10^11, so the check that all seven turn up
  // is not left to luck.
  for (int i = 0; i < 20; ++i) {
    Create(true);
    ASSERT_EQ(offered.back().size(), 5u);
    // The names are unique within a body, so the set shrinks below five if a socket is offered
    // twice.
    std::set<std::string> names;
    for (Platform::Transform* socket : offered.back()) names.insert(socket->GetGameObject().Name());
    EXPECT_EQ(names.size(), 5u) << "a socket offered twice";
    for (const std::string& name : names) EXPECT_TRUE(name.starts_with("_socket_")) << name;
    seen.insert(names.begin(), names.end());
  }
  EXPECT_EQ(seen.size(), 7u) << "over many bodies every socket is offered some time";
}

TEST_F(ScanTargetTest, OffersEverySocketOfASmallBody) {
  // The settings are changed after they were bound, and the next Create must see the new body. The
  // flag is still off, so the skeleton is used even though the sex is female.
  factorySettings.skeleton = Body("Skeleton", 3);
  Create(false);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered.back().size(), 3u);
}

TEST_F(ScanTargetTest, PaintsTheSharedUnderwearOneOfItsColours) {
  // Colours are stored as vectors of floats because std::set needs an ordering, which glm::vec4
  // does not provide.
  std::set<std::vector<float>> colours;
  // With equal chances, one given colour stays unseen in 30 draws with probability (2/3)^30, about
  // 5 in a million.
  for (int i = 0; i < 30; ++i) {
    Create(true);
    // Read right after each creation, since the next body paints over the same shared material.
    const glm::vec4 c = underwear->Color();
    colours.insert({c.x, c.y, c.z, c.w});
  }
  EXPECT_EQ(colours, (std::set<std::vector<float>>{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}));
}

}  // namespace
