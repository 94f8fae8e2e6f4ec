// What is inside one bag or one car: items already laid out as the template's children, and the list of what is restricted.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/scene/Component.h"

namespace Tarvello {

// The owner instantiates a fresh copy for every bag or car, calls Init right away and destroys the copy
// when the subject has been judged. Restricted is decided by the list, not by the items' own types: an
// item counts when its scene-object name contains the name of a listed template, so a copy named
// "Knife (1)" matches the entry "Knife".
class ItemSet : public Platform::Component {
 public:
  std::vector<Characters::ScanTargetItemPrefab> restrictedItems;

  // False until Init has found a listed item.
  bool Restricted() const { return _restricted; }
  // Looks through the set's switched-on items and stops at the first one that is on the list. A set
  // that is never initialised stays unrestricted.
  void Init();

 private:
  bool Lists(const Characters::ScanTargetItem& item) const;
  // Switched on from the item up to this set, whatever the set's own parents are, so the answer does not
  // depend on where the owner has put the copy.
  bool SwitchedOnWithinSet(const Characters::ScanTargetItem& item) const;

  bool _restricted = false;
};

}  // namespace Tarvello
