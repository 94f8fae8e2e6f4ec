// Reads an item template's fields once, off a sleeping copy.
#include "core/scan/ScanTargetItemPrefab.h"

#include "core/scan/PrefabView.h"
#include "core/scan/ScanTargetItem.h"

namespace Tarvello::Characters {

std::optional<ScanTargetItemPrefab> ScanTargetItemPrefab::Of(Platform::TemplateRef source) {
  return PrefabView::Inspect<ScanTargetItem>(*source, [&](const ScanTargetItem& item) {
    return ScanTargetItemPrefab{source, source->name, item.sprite, item.itemType, item.itemName};
  });
}

}  // namespace Tarvello::Characters
