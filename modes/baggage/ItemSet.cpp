// The restricted-list rule of bag and car contents.
#include "modes/baggage/ItemSet.h"

#include <algorithm>
#include <string>

#include "platform/scene/GameObject.h"

namespace Tarvello {

// Only ever sets the flag and never clears it, so a repeated call cannot turn a restricted set
// back.
void ItemSet::Init() {
  for (const Characters::ScanTargetItem* item : GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>(true))
    if (SwitchedOnWithinSet(*item) && Lists(*item)) {
      _restricted = true;
      return;
    }
}

// The match is case-sensitive and may sit anywhere in the object's name.
bool ItemSet::Lists(const Characters::ScanTargetItem& item) const {
  const std::string& name = item.GetGameObject().Name();
  return std::any_of(restrictedItems.begin(), restrictedItems.end(),
                     [&](const Characters::ScanTargetItemPrefab& entry) { return name.find(entry.name) != std::string::npos; });
}

bool ItemSet::SwitchedOnWithinSet(const Characters::ScanTargetItem& item) const {
  for (const Platform::Transform* t = &item.GetTransform(); t; t = t->Parent()) {
    const Platform::GameObject& node = t->GetGameObject();
    // Tested before the comparison with the set, so a set whose own object is switched off has no
    // items that count.
    if (!node.ActiveSelf()) return false;
    if (&node == &GetGameObject()) return true;
  }
  return true;
}

}  // namespace Tarvello
