// The restricted-item rule, and the passenger, bag and car sets that judge by it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "modes/baggage/ItemSet.h"
#include "platform/scene/World.h"
#include "screening/NamedTemplate.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/RestrictedItemRule.h"

namespace {

using Tarvello::CharItemSet;
using Tarvello::ItemSet;
using Tarvello::Characters::RestrictedItemRule;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;
using Tarvello::Characters::ScanTargetItemPrefab;

// A row can switch off the item or its holder separately, which lets the cases tell the two apart.
struct Item {
  std::string name;
  ScanItemType type = ScanItemType::Allowed;
  bool active = true;
  bool pocketActive = true;  // the holder the item sits in
};

// Only the name is filled in, because the rule matches list entries to items by name.
RestrictedItemRule::List ListOf(const std::vector<std::string>& names) {
  RestrictedItemRule::List list;
  for (const std::string& name : names) {
    ScanTargetItemPrefab entry;
    entry.name = name;
    list.push_back(entry);
  }
  return list;
}

// Items sit below a holder, as in a pocket; `Set` is any of the set components, or none.
template <class Set = void>
Platform::Template SetOf(const std::vector<Item>& items, const std::vector<std::string>& listed,
                         bool setActive = true) {
  Platform::Template set = ScreeningTests::Named("Set", setActive);
  // With no set type given, the root stays a plain object, on which the rule can be tried without
  // any set component. The check has to be made at compile time, since a component of type void
  // could not be built.
  if constexpr (!std::is_void_v<Set>)
    set.With<Set>([list = ListOf(listed)](Set& s, const Platform::InstanceContext&) { s.restrictedItems = list; });
  for (const Item& item : items) {
    Platform::Template node = ScreeningTests::Named(item.name, item.active);
    node.With<ScanTargetItem>(
        [type = item.type](ScanTargetItem& i, const Platform::InstanceContext&) { i.itemType = type; });
    // Each item gets a holder of its own, so switching one pocket off leaves the other items
    // alone.
    set.Child(ScreeningTests::Named("Pocket", item.pocketActive).Child(std::move(node)));
  }
  return set;
}

// The two flags at the end are easily swapped: first whether the root is switched on, then the
// expected verdict.
struct Case {
  const char* what;
  std::vector<Item> items;
  std::vector<std::string> listed;
  bool setActive;
  bool restricted;
};

// One shared table, built on first use, so that the bare rule and each kind of set face the same
// rows.
const std::vector<Case>& Cases() {
  // An item counts when its name contains a listed name, case included: "Knife (1)" contains
  // "Knife", but "Knife" does not contain "Knife (1)". A switched-off item or pocket takes the
  // item out, whereas a switched-off root does not.
  static const std::vector<Case> cases = {
      {"copy with a suffix", {{"Phone"}, {"Knife (1)"}}, {"Pistol", "Knife"}, true, true},
      {"exact name", {{"Pistol"}}, {"Pistol"}, true, true},
      {"the list entry longer than the name", {{"Knife"}}, {"Knife (1)"}, true, false},
      {"the case differs", {{"knife"}}, {"Knife"}, true, false},
      {"restricted types that are not listed",
       {{"Grenade", ScanItemType::Restricted}, {"Taser", ScanItemType::Restricted}},
       {"Pistol"},
       true,
       false},
      {"a listed item that is switched off", {{"Knife", ScanItemType::Restricted, false}}, {"Knife"}, true, false},
      {"a listed item in a switched-off pocket",
       {{"Knife", ScanItemType::Allowed, true, false}},
       {"Knife"},
       true,
       false},
      {"the set itself switched off", {{"Keys"}, {"Knife"}}, {"Knife"}, false, true},
      {"nothing listed", {{"Knife"}}, {}, true, false},
  };
  return cases;
}

// The passenger's set decides when it wakes, bag and car contents when Init is called: both say what
// the rule says, for every case.
TEST(RestrictedItemRule, EverySetJudgesByTheOneRule) {
  Platform::World world;
  for (const Case& c : Cases()) {
    // Adds the row's description to failures in this pass, since the checks below look the same
    // for each row.
    SCOPED_TRACE(c.what);
    // The first copy carries no set component, so this tests the rule by itself before the sets
    // that rely on it.
    const Platform::GameObject& plain = world.Instantiate(SetOf(c.items, c.listed, c.setActive));
    EXPECT_EQ(RestrictedItemRule::Holds(plain, ListOf(c.listed)), c.restricted);

    // A passenger's set decides when it wakes, which a switched-off copy does once it is switched on.
    Platform::GameObject& passengerCopy = world.Instantiate(SetOf<CharItemSet>(c.items, c.listed, c.setActive));
    passengerCopy.SetActive(true);
    EXPECT_EQ(passengerCopy.GetComponent<CharItemSet>()->Restricted(), c.restricted);

    ItemSet& bag = *world.Instantiate(SetOf<ItemSet>(c.items, c.listed, c.setActive)).GetComponent<ItemSet>();
    // Checked in each row, including those that end up restricted, so a bag that decided early
    // would show here.
    EXPECT_FALSE(bag.Restricted()) << "nothing is decided before Init";
    bag.Init();
    EXPECT_EQ(bag.Restricted(), c.restricted);
  }
}

// Hangs the same items under a switched-off place and asks in three ways: through the rule,
// through a bag and through a passenger's set.
TEST(RestrictedItemRule, TheAnswerDoesNotDependOnWhereTheSetHangs) {
  Platform::World world;
  Platform::GameObject& hidden = world.CreateGameObject("HiddenPlace");
  hidden.SetActive(false);
  const auto items = std::vector<Item>{{"Keys"}, {"Wallet", ScanItemType::Allowed, false}, {"Knife"}};
  Platform::GameObject& plain = world.Instantiate(SetOf(items, {"Knife"}), &hidden.GetTransform());
  std::vector<std::string> names;
  for (const auto& item : RestrictedItemRule::SwitchedOnItems(plain)) names.push_back(item->GetGameObject().Name());
  // Wallet drops out by its own switch, while the hidden place above the root removes nothing.
  EXPECT_EQ(names, (std::vector<std::string>{"Keys", "Knife"}));

  ItemSet& bag = *world.Instantiate(SetOf<ItemSet>(items, {"Knife"}), &hidden.GetTransform()).GetComponent<ItemSet>();
  // Init is called while the place is still hidden, so a bag must reach its verdict without being
  // active in the scene.
  bag.Init();
  EXPECT_TRUE(bag.Restricted());
  const CharItemSet& passenger =
      *world.Instantiate(SetOf<CharItemSet>(items, {"Knife"}), &hidden.GetTransform()).GetComponent<CharItemSet>();
  // The passenger's set decides on waking, so the place must be switched on before its verdict is
  // read; the bag above needed no such step.
  hidden.SetActive(true);
  EXPECT_TRUE(passenger.Restricted());
}

// The camera's flight after a missed item visits each body item once per list entry it copies.
TEST(RestrictedItemRule, CopiesPerEntryKeepsItemOrderAndCountsEachEntryMatched) {
  Platform::World world;
  // The set is built with no list of its own, because the entries are passed straight to the call
  // below.
  Platform::GameObject& set = world.Instantiate(SetOf({{"Phone"}, {"Knife Pistol"}, {"Knife (1)"}}, {}));
  const auto items = RestrictedItemRule::SwitchedOnItems(set);
  std::vector<std::string> names;
  for (const auto& item : RestrictedItemRule::CopiesPerEntry(items, ListOf({"Pistol", "Knife"})))
    names.push_back(item->GetGameObject().Name());
  // Phone matches neither entry and is left out. "Knife Pistol" contains both names and so appears
  // twice, and "Knife (1)" contains only "Knife" and appears once.
  EXPECT_EQ(names, (std::vector<std::string>{"Knife Pistol", "Knife Pistol", "Knife (1)"}));
}

}  // namespace
