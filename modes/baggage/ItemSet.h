// What is inside one bag or one car: items already laid out as the template's children, and the list of what is
// restricted.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/scene/Component.h"

namespace Tarvello {

// The owner instantiates a fresh copy for every bag or car, calls Init right away and destroys the copy
// when the subject has been judged. RestrictedItemRule decides which items are on the list.
class ItemSet : public Platform::Component {
 public:
  std::vector<Characters::ScanTargetItemPrefab> restrictedItems;

  // False until Init has found a listed item.
  bool Restricted() const { return _restricted; }
  // Looks through the set's switched-on items for one on the list. A set that is never initialised stays
  // unrestricted, and a later Init never clears a restriction found before.
  void Init();

 private:
  bool _restricted = false;
};

}  // namespace Tarvello
