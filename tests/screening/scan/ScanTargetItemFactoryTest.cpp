// The random item source: how often passengers carry restricted items, how many, which, and where.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "screening/NamedTemplate.h"
#include "screening/ScreeningScene.h"
#include "screening/scan/RestrictedIcons.h"
#include "screening/scan/ScanTargetItemFactory.h"

namespace {

using namespace Tarvello::Characters;

// Makes a catalogue entry together with the template it refers to. The type is stored in both, on
// the component and in the entry, and the two have to agree.
ScanTargetItemPrefab Prefab(const std::string& name, ScanItemType type) {
  Platform::Template item = ScreeningTests::Named(name);
  item.With<ScanTargetItem>([type](ScanTargetItem& i, const Platform::InstanceContext&) { i.itemType = type; });
  Platform::Template model = ScreeningTests::Named("Model");
  model.With<Platform::MeshRenderer>([](Platform::MeshRenderer& r, const Platform::InstanceContext&) {
    // This runs for each copy, so every item has a material object of its own and a value set on
    // one cannot show up on another.
    r.SetSharedMaterial(std::make_shared<Platform::Material>("Shell"));
  });
  item.Child(std::move(model));
  ScanTargetItemPrefab prefab;
  prefab.source = std::make_shared<const Platform::Template>(std::move(item));
  prefab.name = name;
  // The fixed prefix lets a test get from a shown sprite back to the item's name.
  prefab.sprite = "icon_" + name;
  prefab.itemType = type;
  return prefab;
}

struct RandomItemsTest : ::testing::Test {
  // Fills the pool with five restricted, seven allowed and one unwanted item. The factory member
  // already exists at this point, so it must read the settings later, when items are created.
  RandomItemsTest() {
    for (const char* name : {"Knife", "Pistol", "Grenade", "Taser", "Syringe"})
      settings.prefabs.push_back(Prefab(name, ScanItemType::Restricted));
    for (const char* name : {"Phone", "Keys", "Wallet", "Book", "Watch", "Pen", "Comb"})
      settings.prefabs.push_back(Prefab(name, ScanItemType::Allowed));
    settings.prefabs.push_back(Prefab("Bottle", ScanItemType::Unwanted));
    scene.container.BindInstance(settings);
    scene.container.BindInstance(*icons.ui);
    scene.container.BindInstance(random);
  }
  std::vector<Platform::Transform*> Sockets(int count) {
    Platform::GameObject& body = scene.world.CreateGameObject("Body");
    std::vector<Platform::Transform*> sockets;
    for (int i = 0; i < count; ++i) {
      Platform::GameObject& socket = scene.world.CreateGameObject("_socket_" + std::to_string(i), &body.GetTransform());
      // Each socket has its own place and heading, the fifth at x 0.4 and turned by 120 degrees,
      // so an item on the wrong socket or with the wrong rotation is noticed.
      socket.GetTransform().SetLocalPosition({0.1f * static_cast<float>(i), 1.0f, 0.0f});
      socket.GetTransform().SetLocalEulerAngles({0.0f, 30.0f * static_cast<float>(i), 0.0f});
      sockets.push_back(&socket.GetTransform());
    }
    return sockets;
  }
  static int RestrictedCount(const std::vector<Platform::Ref<ScanTargetItem>>& items) {
    int count = 0;
    for (const auto& item : items) count += item->itemType == ScanItemType::Restricted;
    return count;
  }

  // Declaration order matters: the icons need the scene's world, and the factory needs everything
  // above it.
  ScreeningTests::ScreeningScene scene;
  ScreeningTests::RestrictedIcons icons{scene.world};
  ScanTargetItemFactory::Settings settings;
  // A fixed seed gives the same draws on every run, so the shares measured below do not vary by
  // chance.
  Platform::Random random{20261222};
  ScanTargetItemFactory factory{scene.container, settings, *icons.ui, random};
};

TEST_F(RandomItemsTest, HalfThePassengersAreCleanTheOthersCarryOneTwoOrThreeOfTheLevelsRestrictedItems) {
  constexpr int Draws = 3000;
  std::map<int, int> carrying;  // restricted items per passenger -> passengers
  std::set<std::string> drawn;
  for (int i = 0; i < Draws; ++i) {
    const auto sockets = Sockets(5);
    const auto items = factory.Create(sockets);
    ASSERT_EQ(items.size(), 5u);
    const int restricted = RestrictedCount(items);
    ++carrying[restricted];
    // The restricted ones fill up from the end: with 2 among 5 items, indices 3 and 4 must be
    // restricted and 0 to 2 must not.
    for (size_t s = 0; s < items.size(); ++s) {
      // The restricted items take the last sockets.
      EXPECT_EQ(items[s]->itemType == ScanItemType::Restricted, s >= items.size() - static_cast<size_t>(restricted));
      if (items[s]->itemType == ScanItemType::Restricted) drawn.insert(items[s]->GetGameObject().Name());
    }
    // The root of any socket is the body, so this removes sockets and items in one go and keeps
    // 3000 passengers from piling up.
    scene.world.Destroy(sockets.front()->Root().GetGameObject());
    if (i % 100 == 0) scene.Step();
  }
  // For 3000 draws the standard deviation of this share is about 0.009, so 0.03 leaves a little
  // over three of them. For the one-sixth shares it is about 0.007.
  EXPECT_NEAR(carrying[0] / double(Draws), 0.5, 0.03);
  for (int n : {1, 2, 3}) EXPECT_NEAR(carrying[n] / double(Draws), 1.0 / 6.0, 0.025) << n << " restricted";
  // Reading carrying[0] to carrying[3] above adds any missing key, so a size of 4 says that no
  // passenger had more than three.
  EXPECT_EQ(carrying.size(), 4u);
  EXPECT_EQ(drawn.size(), 3u) << "the level's three restricted templates, the same for every passenger";
  std::set<std::string> shown;
  // Cuts the prefix off. A sprite shorter than the prefix, such as an empty slot's, would make
  // substr throw, so all three slots must be filled.
  for (const std::string& sprite : icons.Shown()) shown.insert(sprite.substr(std::string("icon_").size()));
  EXPECT_EQ(shown, drawn) << "their icons are shown once, on the first creation";
}

TEST_F(RandomItemsTest, ItemsSitOnTheirSocketsFacingTheSocketsWayWithTheInspectionStencil) {
  const auto sockets = Sockets(5);
  const auto items = factory.Create(sockets);
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 0; i < items.size(); ++i) {
    const Platform::Transform& t = items[i]->GetTransform();
    EXPECT_EQ(t.Parent(), sockets[i]);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f));
    // Both directions have length 1, so the dot product is the cosine of the angle between them,
    // and 0.9999 allows less than one degree.
    EXPECT_GT(glm::dot(t.Forward(), sockets[i]->Forward()), 0.9999f);
    // The renderer sits on the model below the item, so the factory has to reach the children and
    // not just the item's own object.
    const auto* renderer = items[i]->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial()->GetInt(ScanTargetItem::StencilOp), 3);
  }
}

TEST_F(RandomItemsTest, AShortPoolOrFewSocketsPlaceFewerItems) {
  // The constructor added the five restricted items first, so the first six are those and the
  // phone.
  settings.prefabs.erase(settings.prefabs.begin() + 6, settings.prefabs.end());  // one harmless item left
  for (int i = 0; i < 200; ++i) {
    const auto items = factory.Create(Sockets(5));
    EXPECT_LE(items.size(), 4u) << "one harmless item and at most three restricted ones";
    // A clean passenger can thus get one item at most, even with four sockets still free.
    EXPECT_LE(items.size() - static_cast<size_t>(RestrictedCount(items)), 1u);
    // With a single socket a passenger drawn to carry three restricted items still gets no more
    // than one.
    EXPECT_LE(factory.Create(Sockets(1)).size(), 1u) << "never more items than sockets";
  }
}

}  // namespace
