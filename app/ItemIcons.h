// Icons of the inspectable items, rendered from their templates at start and named as the items' sprites.
#pragma once

#include "platform/content/ContentLibrary.h"
#include "platform/render/IIconRenderer.h"

namespace Tarvello {

class ItemIcons {
 public:
  // Every template whose root is a ScanTargetItem gets an icon under the item's sprite name, so the
  // clipboard and the restricted-item slots show the item itself. Returns how many were rendered.
  static int RenderAll(Platform::ContentLibrary& content, Platform::IIconRenderer& icons);
};

}  // namespace Tarvello
