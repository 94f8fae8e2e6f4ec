// Bag and car contents, judged by the restricted-item rule when the owner asks.
#include "modes/baggage/ItemSet.h"

#include "screening/scan/RestrictedItemRule.h"

namespace Tarvello {

void ItemSet::Init() {
  if (Characters::RestrictedItemRule::Holds(GetGameObject(), restrictedItems)) _restricted = true;
}

}  // namespace Tarvello
