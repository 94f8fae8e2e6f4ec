// Reads an item-set template's restricted list off a sleeping copy.
#include "screening/scan/CharItemSetPrefab.h"

#include "core/scan/PrefabView.h"
#include "screening/scan/CharItemSet.h"

namespace Tarvello {

std::optional<CharItemSetPrefab> CharItemSetPrefab::Of(Platform::TemplateRef source) {
  return Characters::PrefabView::Inspect<CharItemSet>(*source, [&](const CharItemSet& set) {
    return CharItemSetPrefab{source, set.restrictedItems};
  });
}

}  // namespace Tarvello
