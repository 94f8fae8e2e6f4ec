// A passenger's prepared item set: items already placed for a body, and the list of what is restricted.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Tarvello {

// The template's children are the items; RestrictedItemRule decides which of them are on the list.
class CharItemSet : public Platform::Component {
 public:
  std::vector<Characters::ScanTargetItemPrefab> restrictedItems;

  const std::vector<Characters::ScanTargetItemPrefab>& RestrictedItems() const { return restrictedItems; }
  // True when one of the set's items is on the list; decided when the set is created.
  bool Restricted() const { return _restricted; }

  // The items under the set that are switched on, in hierarchy order, whether the set is shown yet or not.
  std::vector<Platform::Ref<Characters::ScanTargetItem>> ActiveItems() const;

  void Awake() override;

 private:
  bool _restricted = false;
};

}  // namespace Tarvello
