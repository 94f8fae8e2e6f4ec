// One sniffer-dog level as content lists it: the items the dog finds, and which of them count as restricted.
#pragma once

#include <string_view>
#include <vector>

#include "core/scan/ScanTargetItemPrefab.h"

namespace Tarvello {

struct DogsLevelPreset {
  // One find each; an item listed twice needs two right verdicts. Never empty (checked at load).
  std::vector<Characters::ScanTargetItemPrefab> Items;
  // Their sprites are the level's restricted-item icons.
  std::vector<Characters::ScanTargetItemPrefab> Restricted;

  // An item is restricted when its itemName equals, exactly and case-sensitively, that of an entry of Restricted.
  bool IsRestricted(const Characters::ScanTargetItemPrefab& item) const;
};

}  // namespace Tarvello
