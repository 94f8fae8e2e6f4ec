// An item-set template as the set table names it: the template to copy and its restricted list.
#pragma once

#include <optional>
#include <vector>

#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/scene/Template.h"

namespace Tarvello {

// The clipboard shows a set's restricted list before the set is ever copied onto a body.
struct CharItemSetPrefab {
  Platform::TemplateRef source;
  std::vector<Characters::ScanTargetItemPrefab> restrictedItems;

  // Nothing when the template's root carries no CharItemSet.
  static std::optional<CharItemSetPrefab> Of(Platform::TemplateRef source);
};

}  // namespace Tarvello
