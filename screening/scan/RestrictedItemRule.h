// Which items of a bag, a car or a passenger count as restricted: the one rule every mode judges by.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/core/Ref.h"

namespace Platform {
class GameObject;
}

namespace Tarvello::Characters {

// A set's list names item templates; an item on the list is a copy of one of them, found by its
// scene-object name, not by its own type: "Knife (1)" is a copy of the entry "Knife". Only the items that
// are switched on within the set count, whatever the set's own flag and its parents say, so the answer is
// the same before the set is shown and wherever its owner hangs it.
class RestrictedItemRule {
 public:
  using List = std::vector<ScanTargetItemPrefab>;

  // Ordinal substring test of the item's scene-object name against the entry's.
  static bool Copies(const ScanTargetItem& item, const ScanTargetItemPrefab& entry);
  static bool Listed(const ScanTargetItem& item, const List& list);
  // The items under `set` that are switched on from themselves up to, not including, `set`, in
  // hierarchy order.
  static std::vector<Platform::Ref<ScanTargetItem>> SwitchedOnItems(const Platform::GameObject& set);
  // One of the switched-on items under `set` is on the list.
  static bool Holds(const Platform::GameObject& set, const List& list);
  // Each of `items` once for every entry of the list it copies, in item order then list order.
  static std::vector<Platform::Ref<ScanTargetItem>> CopiesPerEntry(
      const std::vector<Platform::Ref<ScanTargetItem>>& items, const List& list);
};

}  // namespace Tarvello::Characters
