// The restricted-list rule of a passenger's item set.
#include "screening/scan/CharItemSet.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Tarvello {

namespace {

// Switched on from `object` up to, not including, `top`: whether `top` itself or anything above it is
// shown yet does not matter.
bool SwitchedOnBelow(const Platform::GameObject& object, const Platform::GameObject& top) {
  for (const Platform::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const Platform::GameObject& node = t->GetGameObject();
    if (&node == &top) return true;
    if (!node.ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

std::vector<Platform::Ref<Characters::ScanTargetItem>> CharItemSet::ActiveItems() const {
  std::vector<Platform::Ref<Characters::ScanTargetItem>> items;
  for (Characters::ScanTargetItem* item : GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>(true))
    if (SwitchedOnBelow(item->GetGameObject(), GetGameObject())) items.emplace_back(item);
  return items;
}

bool CharItemSet::Lists(const Characters::ScanTargetItem& item) const {
  const std::string& name = item.GetGameObject().Name();
  return std::any_of(restrictedItems.begin(), restrictedItems.end(), [&](const Characters::ScanTargetItemPrefab& entry) {
    return name.find(entry.name) != std::string::npos;
  });
}

void CharItemSet::Awake() {
  const auto items = ActiveItems();
  _restricted = std::any_of(items.begin(), items.end(), [this](const auto& item) { return Lists(*item); });
}

}  // namespace Tarvello
