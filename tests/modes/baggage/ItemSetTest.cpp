// The restricted-list rule of bag contents, decided when the owner calls Init, and the grid layout aid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/baggage/ItemSet.h"
#include "modes/baggage/ItemsArrange.h"
#include "platform/scene/World.h"
#include "screening/NamedTemplate.h"

namespace {

using Tarvello::ItemSet;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;

// Builds small templates, instantiates them in a bare world and checks the copies, without
// stepping a frame. For the restricted-list rule, a list of items and a list of names become one
// template, and the test calls Init on the copy itself, since the answer stays false until then.
// The layout check needs no such call: the children are in their places once Instantiate returns.
struct Item {
  std::string name;
  ScanItemType type = ScanItemType::Allowed;
  bool active = true;
};

Platform::Template Contents(const std::vector<Item>& items, const std::vector<std::string>& listed) {
  Platform::Template set = ScreeningTests::Named("Contents");
  // The names are captured by copy because the function stays in the returned template and may run
  // after this call's arguments are gone.
  set.With<ItemSet>([listed](ItemSet& s, const Platform::InstanceContext&) {
    for (const std::string& name : listed) {
      Tarvello::Characters::ScanTargetItemPrefab entry;
      entry.name = name;
      s.restrictedItems.push_back(entry);
    }
  });
  for (const Item& item : items) {
    Platform::Template node = ScreeningTests::Named(item.name, item.active);
    node.With<ScanTargetItem>([type = item.type](ScanTargetItem& i, const Platform::InstanceContext&) { i.itemType = type; });
    // Items may sit below a holder, as in a side pocket.
    set.Child(ScreeningTests::Named("Pocket").Child(std::move(node)));
  }
  return set;
}

TEST(ItemSet, InitFindsAnActiveCopyOfAListedTemplate) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::vector<std::string> listed;
    bool restricted;
  };
  // Names decide, not types: Knife and Pistol keep the default type Allowed in the first two cases
  // and still make the set restricted, while Grenade and Taser are typed Restricted but not
  // listed, so they do not. A listed item counts only while it is switched on.
  const std::vector<Case> cases = {
      {"copy with a suffix", {{"Phone"}, {"Knife (1)"}}, {"Pistol", "Knife"}, true},
      {"exact name", {{"Pistol"}}, {"Pistol"}, true},
      {"restricted types that are not listed",
       {{"Grenade", ScanItemType::Restricted}, {"Taser", ScanItemType::Restricted}},
       {"Pistol"},
       false},
      {"a listed item that is switched off", {{"Knife", ScanItemType::Restricted, false}}, {"Knife"}, false},
      {"nothing listed", {{"Knife"}}, {}, false},
  };
  Platform::World world;
  for (const Case& c : cases) {
    ItemSet& set = *world.Instantiate(Contents(c.items, c.listed)).GetComponent<ItemSet>();
    EXPECT_FALSE(set.Restricted()) << c.what << ": nothing is decided before Init";
    set.Init();
    EXPECT_EQ(set.Restricted(), c.restricted) << c.what;
  }
}

TEST(ItemSet, TheAnswerDoesNotDependOnWhereTheCopyHangs) {
  Platform::World world;
  Platform::GameObject& hidden = world.CreateGameObject("HiddenPlace");
  hidden.SetActive(false);
  // Under a switched-off parent nothing in the copy is active in the hierarchy. Init must
  // therefore go by the item's own switch, or a set instantiated in a hidden place would come out
  // as unrestricted.
  ItemSet& set = *world.Instantiate(Contents({{"Keys"}, {"Knife"}}, {"Knife"}), &hidden.GetTransform()).GetComponent<ItemSet>();
  set.Init();
  EXPECT_TRUE(set.Restricted());
}

TEST(ItemsArrange, LaysTheChildrenOutInRowsOfTenAlongX) {
  Platform::World world;
  Platform::Template collection = ScreeningTests::Named("Collection");
  collection.position = {5.0f, 2.0f, 5.0f};  // the grid is in world coordinates, wherever the holder is
  collection.With<Tarvello::ItemsArrange>();
  for (int k = 0; k < 12; ++k) collection.Child(ScreeningTests::Named("Item" + std::to_string(k)));
  const Platform::Transform& copy = world.Instantiate(collection).GetTransform();
  // Child k stands at x = 1.5 * (k % 10) and z = 1.5 * (k / 10) in whole numbers. Child 9 ends the
  // first row at 13.5, child 10 starts the second at (0, 0, 1.5).
  const struct {
    int k;
    glm::vec3 at;
  } expected[] = {{0, {0.0f, 0.0f, 0.0f}}, {1, {1.5f, 0.0f, 0.0f}}, {9, {13.5f, 0.0f, 0.0f}}, {10, {0.0f, 0.0f, 1.5f}}, {11, {1.5f, 0.0f, 1.5f}}};
  for (const auto& e : expected) {
    const glm::vec3 at = copy.GetChild(e.k).Position();
    EXPECT_NEAR(at.x, e.at.x, 1e-5f) << "child " << e.k;
    EXPECT_NEAR(at.y, e.at.y, 1e-5f) << "child " << e.k;
    EXPECT_NEAR(at.z, e.at.z, 1e-5f) << "child " << e.k;
  }
}

}  // namespace
