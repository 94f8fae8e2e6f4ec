// The item-set source: the set of the level's environment, loop, sex and place, copied onto the body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppConfigGlobal.h"
#include "core/GameProgress.h"
#include "core/GameState.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/services/HeadlessScreen.h"
#include "screening/NamedTemplate.h"
#include "screening/ScreeningScene.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/RestrictedIcons.h"
#include "screening/scan/ScanTargetFactory.h"
#include "screening/scan/ScanTargetItemSetsFactory.h"

namespace {

using Tarvello::CharItemSet;
using Tarvello::CharItemSetPrefab;
using namespace Tarvello::Characters;

// Builds a table whose set names spell out their own place in it, then creates bodies through the
// container and reads back which set landed on them. The fixture binds the table, the game state
// and the stubs, and SetOn creates one body and returns the names of its set and of the body. The
// level slot, the loop and the queue number held here are shared fixture members, so a test must
// set them before it calls SetOn.
struct Verdicts : ILevelQueue {
  int given = 0;
  int Queue() const override { return given; }
};

// Subscriptions and fetches are dropped and GetBool hands back the caller's default, so appConfig
// gets no remote value to act on.
struct NoRemote : Platform::IRemoteConfig {
  void SubscribeFetchCompleted(std::function<void(Platform::RemoteConfigOrigin)>) override {}
  void FetchConfigs(const Platform::RemoteAttributes&, const Platform::RemoteAttributes&) override {}
  bool GetBool(std::string_view, bool defaultValue) const override { return defaultValue; }
};

// A set named after its place in the table, with one item and the icon of its one listed template.
CharItemSetPrefab Set(const std::string& name) {
  auto item = std::make_shared<const Platform::Template>(ScreeningTests::Named("Item" + name).With<ScanTargetItem>());
  Platform::Template set = ScreeningTests::Named(name);
  ScanTargetItemPrefab listed;
  listed.source = item;
  listed.name = "Item" + name;
  listed.sprite = "icon_" + name;
  set.With<CharItemSet>([listed](CharItemSet& s, const Platform::InstanceContext&) { s.restrictedItems = {listed}; });
  // listed.source still shares the const item template, so the child is a separate copy that can
  // be moved into the set.
  Platform::Template child = *item;
  set.Child(std::move(child));
  return CharItemSetPrefab{std::make_shared<const Platform::Template>(std::move(set)), {listed}};
}

// Holds 3 environments of 4 loops, each loop with 3 male and 3 female sets. Environment 1, loop 3,
// female, place 2 becomes "E13F2", so a wrong index shows up in the name.
ScanTargetItemSetsFactory::Settings Table() {
  ScanTargetItemSetsFactory::Settings table;
  for (int env = 0; env < 3; ++env) {
    auto& levels = table.environments.emplace_back();
    for (int loop = 0; loop < 4; ++loop) {
      auto& sets = levels.variants.emplace_back();
      for (int place = 0; place < 3; ++place) {
        const std::string at = std::to_string(env) + std::to_string(loop);
        sets.male.push_back(Set("E" + at + "M" + std::to_string(place)));
        sets.female.push_back(Set("E" + at + "F" + std::to_string(place)));
      }
    }
  }
  return table;
}

Platform::TemplateRef Body(const std::string& name) {
  Platform::Template body = ScreeningTests::Named(name);
  body.With<ScanTarget>().With<Platform::Animator>();
  for (int i = 0; i < 7; ++i) body.Child(ScreeningTests::Named("_socket_" + std::to_string(i)));
  return std::make_shared<const Platform::Template>(std::move(body));
}

struct ItemSetsTest : ::testing::Test {
  // The tests change gameSettings, queue and progress after these bindings are made, and the
  // expected names hold only if the factories read those same objects and not earlier copies.
  ItemSetsTest() {
    auto& c = scene.container;
    c.BindInstance(table);
    c.BindInstance(*icons.ui);
    c.BindInstance(progress);
    c.BindInstance(gameSettings);
    c.BindInstance(state);
    c.BindInstance<ILevelQueue>(queue);
    c.BindInstance(random);
    c.BindInstance(appConfig);
    c.BindInstance(bodySettings);
    c.BindInstance(bodies);
    c.BindFactoryServedBy<ScanTargetItem::Factory, ScanTargetItemSetsFactory>();
    c.BindFactoryServedBy<ScanTarget::Factory, ScanTargetFactory>();
  }
  // The set the item source copied onto a new body of this sex.
  std::string SetOn(bool male) {
    // The sex goes to both the state and Create, so the two cannot disagree.
    state.SetSex(male);
    const Platform::Ref<ScanTarget> body = scene.container.Resolve<ScanTarget::Factory>().Create(male, {0, 0, 3}, 0.0f);
    const Platform::Transform* set = body->GetTransform().Find(SetName(body));
    EXPECT_EQ(set->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(body->Items().size(), 1u);
    EXPECT_EQ(body->Items().front()->GetTransform().Parent(), set) << "the set's own items";
    return set->GetGameObject().Name() + " on " + body->GetGameObject().Name();
  }
  static std::string SetName(const Platform::Ref<ScanTarget>& body) {
    return body->GetGameObject().GetComponentInChildren<CharItemSet>()->GetGameObject().Name();
  }

  // Declaration order matters: icons needs scene.world, store is the scene's own, progress and
  // state need store and log, and appConfig needs remote and screen.
  ScreeningTests::ScreeningScene scene;
  ScreeningTests::RestrictedIcons icons{scene.world};
  ScanTargetItemSetsFactory::Settings table = Table();
  Platform::MemoryPreferenceStore& store = scene.store;
  Platform::Log log{false};
  Tarvello::GameProgress progress{store, log};
  Tarvello::GameState state{store, log};
  Tarvello::GameController::Settings gameSettings;
  Verdicts queue;
  Platform::Random random{3};
  NoRemote remote;
  Platform::HeadlessScreen screen;
  Tarvello::AppConfigGlobal appConfig{remote, screen};
  ScanTarget::Settings bodySettings;
  ScanTargetFactory::Settings bodies{Body("Male"), Body("Female"), Body("Skeleton")};
};

TEST_F(ItemSetsTest, PassengerKOfALevelGetsElementKOfItsEnvironmentLoopAndSex) {
  // Slots 0, 2 and 3 lead to environments 1, 2 and 0. Slot 1 would lead to 3, past the table's
  // last index of 2, so no case uses it.
  gameSettings.levelsSequence = {1, 3, 2, 0};
  struct Case {
    int slot, loops, queue;
    bool male;
    const char* set;
  };
  // In the fifth case slot 0 gives environment 1, one loop is done, the queue number is 1 and the
  // sex is male, hence "E11M1".
  for (const Case& c : {Case{0, 0, 0, true, "E10M0"}, Case{0, 0, 2, false, "E10F2"}, Case{2, 0, 1, true, "E20M1"},
                        Case{3, 0, 0, false, "E00F0"}, Case{0, 1, 1, true, "E11M1"}, Case{0, 3, 2, false, "E13F2"}}) {
    progress.Data.Env = c.slot;
    const int env = gameSettings.levelsSequence[c.slot];
    while (state.GetLoop(env) != c.loops) state.NextLoop(env);
    queue.given = c.queue;
    EXPECT_EQ(SetOn(c.male), std::string(c.set) + " on Skeleton") << "slot " << c.slot << ", queue " << c.queue;
    EXPECT_EQ(icons.Shown().front(), std::string("icon_") + c.set);
    while (state.GetLoop(env) != 0) state.NextLoop(env);
  }
}

TEST_F(ItemSetsTest, WithoutNakedBothSexesGetTheSkeletonButTheirOwnSets) {
  gameSettings.levelsSequence = {2};
  queue.given = 1;
  EXPECT_EQ(SetOn(true), "E20M1 on Skeleton");
  EXPECT_EQ(SetOn(false), "E20F1 on Skeleton");
}

}  // namespace
