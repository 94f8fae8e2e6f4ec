// A passenger's prepared item set: items already placed for a body, and the list of what is restricted.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Tarvello {

// The template's children are the items. Restricted is decided by the list, not by the items' own
// types: an item counts when its scene-object name contains the name of a listed template, so a
// copy named "Knife (1)" matches the entry "Knife".
class CharItemSet : public Platform::Component {
 public:
  std::vector<Characters::ScanTargetItemPrefab> restrictedItems;

  const std::vector<Characters::ScanTargetItemPrefab>& RestrictedItems() const { return restrictedItems; }
  // True when one of the set's items is on the list; decided when the set is created.
  bool Restricted() const { return _restricted; }

  // The items under the set that are switched on, in hierarchy order. Only the set's own subtree counts,
  // so the answer is the same before the set (or the body it is on) is shown.
  std::vector<Platform::Ref<Characters::ScanTargetItem>> ActiveItems() const;
  // Whether `item` is a copy of one of the listed templates.
  bool Lists(const Characters::ScanTargetItem& item) const;

  void Awake() override;

 private:
  bool _restricted = false;
};

}  // namespace Tarvello
