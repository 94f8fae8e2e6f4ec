// The restricted-list rule of passenger item sets, and which of a set's items count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "platform/scene/World.h"
#include "screening/NamedTemplate.h"
#include "screening/scan/CharItemSet.h"

namespace {

using Tarvello::CharItemSet;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;
using Tarvello::Characters::ScanTargetItemPrefab;

// One row of test input; with the defaults, {"Keys"} alone means a switched-on item of the allowed
// type.
struct Item {
  std::string name;
  ScanItemType type = ScanItemType::Allowed;
  bool active = true;
};

// Builds a root that carries the set component and one holder per item. List entries get a name
// and nothing else, so a verdict of restricted has to come from the names.
Platform::Template Set(const std::vector<Item>& items, const std::vector<std::string>& listed) {
  Platform::Template set = ScreeningTests::Named("Set");
  // The names are captured by value, so the template does not depend on the caller's list, which
  // is often a temporary.
  set.With<CharItemSet>([listed](CharItemSet& s, const Platform::InstanceContext&) {
    for (const std::string& name : listed) {
      ScanTargetItemPrefab entry;
      entry.name = name;
      s.restrictedItems.push_back(entry);
    }
  });
  for (const Item& item : items) {
    Platform::Template node = ScreeningTests::Named(item.name, item.active);
    node.With<ScanTargetItem>([type = item.type](ScanTargetItem& i, const Platform::InstanceContext&) { i.itemType = type; });
    // Items may sit below a holder, as in a pocket.
    set.Child(ScreeningTests::Named("Pocket").Child(std::move(node)));
  }
  return set;
}

TEST(CharItemSet, IsRestrictedWhenAnActiveItemIsACopyOfAListedTemplate) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::vector<std::string> listed;
    bool restricted;
  };
  // "Knife (1)" counts as a copy of "Knife", while a Grenade of the restricted type does not count
  // when only "Pistol" is listed: the list decides, not the type.
  const std::vector<Case> cases = {
      {"copy with a suffix", {{"Phone"}, {"Knife (1)"}}, {"Pistol", "Knife"}, true},
      {"exact name", {{"Pistol"}}, {"Pistol"}, true},
      {"restricted types that are not listed",
       {{"Grenade", ScanItemType::Restricted}, {"Knife", ScanItemType::Restricted}},
       {"Pistol"},
       false},
      {"a listed item that is switched off", {{"Knife", ScanItemType::Restricted, false}}, {"Knife"}, false},
      {"nothing listed", {{"Knife"}}, {}, false},
  };
  Platform::World world;
  for (const Case& c : cases) {
    const CharItemSet& set = *world.Instantiate(Set(c.items, c.listed)).GetComponent<CharItemSet>();
    EXPECT_EQ(set.Restricted(), c.restricted) << c.what;
  }
}

TEST(CharItemSet, ActiveItemsCountTheSetsOwnSubtreeEvenUnderAHiddenParent) {
  Platform::World world;
  Platform::GameObject& body = world.CreateGameObject("Body");
  body.SetActive(false);
  // The copy is created under a body that is already switched off, so its items are on by
  // themselves but hidden by a parent.
  Platform::GameObject& copy = world.Instantiate(Set({{"Keys"}, {"Wallet", ScanItemType::Allowed, false}, {"Knife"}}, {"Knife"}),
                                                 &body.GetTransform());
  const CharItemSet& set = *copy.GetComponent<CharItemSet>();
  std::vector<std::string> names;
  for (const auto& item : set.ActiveItems()) names.push_back(item->GetGameObject().Name());
  // Wallet is missing because it is switched off itself; the others stay in the order they were
  // added.
  EXPECT_EQ(names, (std::vector<std::string>{"Keys", "Knife"}));
  // The body has to be switched on before the verdict is read, because the set decides when it
  // wakes.
  body.SetActive(true);
  EXPECT_TRUE(set.Restricted());
}

}  // namespace
