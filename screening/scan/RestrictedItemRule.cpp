// Which items of a bag, a car or a passenger count as restricted.
#include "screening/scan/RestrictedItemRule.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

namespace {

// Climbs the parents from the object itself. The test for the top comes before the flag test, so a
// switched-off set still counts its items, while an item that is on inside a switched-off pouch
// does not count.
bool SwitchedOnBelow(const Platform::GameObject& object, const Platform::GameObject& top) {
  for (const Platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const Platform::GameObject& node = t->GetGameObject();
    if (&node == &top) return true;
    if (!node.ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

bool RestrictedItemRule::Copies(const ScanTargetItem& item, const ScanTargetItemPrefab& entry) {
  return item.GetGameObject().Name().find(entry.name) != std::string::npos;
}

bool RestrictedItemRule::Listed(const ScanTargetItem& item, const List& list) {
  return std::any_of(list.begin(), list.end(), [&](const ScanTargetItemPrefab& entry) { return Copies(item, entry); });
}

std::vector<Platform::Ref<ScanTargetItem>> RestrictedItemRule::SwitchedOnItems(const Platform::GameObject& set) {
  std::vector<Platform::Ref<ScanTargetItem>> items;
  // The true argument brings in switched-off objects as well, without which a set not yet shown
  // would yield nothing.
  for (ScanTargetItem* item : set.GetComponentsInChildren<ScanTargetItem>(true))
    if (SwitchedOnBelow(item->GetGameObject(), set)) items.emplace_back(item);
  return items;
}

bool RestrictedItemRule::Holds(const Platform::GameObject& set, const List& list) {
  const auto items = SwitchedOnItems(set);
  // These references were collected just above, so they are followed without the null test that
  // CopiesPerEntry needs for a caller's list.
  return std::any_of(items.begin(), items.end(),
                     [&](const Platform::Ref<ScanTargetItem>& item) { return Listed(*item, list); });
}

std::vector<Platform::Ref<ScanTargetItem>> RestrictedItemRule::CopiesPerEntry(
    const std::vector<Platform::Ref<ScanTargetItem>>& items, const List& list) {
  std::vector<Platform::Ref<ScanTargetItem>> copies;
  for (const Platform::Ref<ScanTargetItem>& item : items) {
    if (!item) continue;
    // No early exit after a match: "Knife (1)" against the entries "Knife" and "Knife (1)" is
    // added twice.
    for (const ScanTargetItemPrefab& entry : list)
      if (Copies(*item, entry)) copies.push_back(item);
  }
  return copies;
}

}  // namespace Tarvello::Characters
