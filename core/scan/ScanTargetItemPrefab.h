// An item template as item lists name it: the template to copy and the fields of the item it makes.
#pragma once

#include <optional>
#include <string>

#include "core/scan/ScanItemType.h"
#include "platform/scene/Template.h"

namespace Tarvello::Characters {

// What the clipboard, the restricted-item slots and the item sources need to know of a template
// without making a copy of it: the same fields a ScanTargetItem copy will carry.
struct ScanTargetItemPrefab {
  Platform::TemplateRef source;
  // Scene-object name of the template's root: restricted lists match copies by it.
  std::string name;
  std::string sprite;
  ScanItemType itemType = ScanItemType::Allowed;
  std::string itemName;

  // Nothing when the template's root carries no ScanTargetItem.
  static std::optional<ScanTargetItemPrefab> Of(Platform::TemplateRef source);
};

}  // namespace Tarvello::Characters
