// The restricted test of the sniffer-dog presets.
#include "modes/dogs/DogsLevelPreset.h"

#include <algorithm>

namespace Tarvello {

bool DogsLevelPreset::IsRestricted(const Characters::ScanTargetItemPrefab& item) const {
  return std::any_of(Restricted.begin(), Restricted.end(),
                     [&](const auto& entry) { return entry.itemName == item.itemName; });
}

}  // namespace Tarvello
