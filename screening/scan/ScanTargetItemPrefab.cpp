// Reads an item template's fields once, off a sleeping copy.
#include "screening/scan/ScanTargetItemPrefab.h"

#include "screening/scan/PrefabView.h"
#include "screening/scan/ScanTargetItem.h"

namespace Tarvello::Characters {

std::optional<ScanTargetItemPrefab> ScanTargetItemPrefab::Of(Platform::TemplateRef source) {
  return PrefabView::Inspect<ScanTargetItem>(*source, [&](const ScanTargetItem& item) {
    return ScanTargetItemPrefab{source, source->name, item.sprite, item.itemType, item.itemName};
  });
}

}  // namespace Tarvello::Characters
