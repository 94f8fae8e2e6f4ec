// The restricted test of the sniffer-dog presets.
#include "modes/dogs/DogsLevelPreset.h"

#include <algorithm>

namespace Tarvello {

bool DogsLevelPreset::IsRestricted(const Characters::ScanTargetItemPrefab& item) const {
  return std::ranges::any_of(Restricted, [&](const auto& entry) { return entry.itemName == item.itemName; });
}

}  // namespace Tarvello
