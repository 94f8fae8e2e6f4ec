// A passenger's prepared item set, judged by the restricted-item rule when it is created.
#include "screening/scan/CharItemSet.h"

#include "screening/scan/RestrictedItemRule.h"

namespace Tarvello {

using Characters::RestrictedItemRule;

std::vector<Platform::Ref<Characters::ScanTargetItem>> CharItemSet::ActiveItems() const {
  return RestrictedItemRule::SwitchedOnItems(GetGameObject());
}

void CharItemSet::Awake() { _restricted = RestrictedItemRule::Holds(GetGameObject(), restrictedItems); }

}  // namespace Tarvello
