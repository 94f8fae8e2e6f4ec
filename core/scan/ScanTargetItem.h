// An inspectable item on an X-ray body, in a bag or in a car: its icon, verdict class and display name.
#pragma once

#include <string>
#include <vector>

#include "core/scan/ScanItemType.h"
#include "platform/core/Ref.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}

namespace Tarvello::Characters {

class ScanTargetItem : public Platform::Component {
 public:
  // Places items for the given sockets and returns them; served by one of the item sources.
  using Factory = Platform::PlaceholderFactory<std::vector<Platform::Ref<ScanTargetItem>>,
                                               const std::vector<Platform::Transform*>&>;

  // Identifier of the material property the X-ray shaders read to hide or reveal an item.
  static constexpr int StencilOp = Platform::Material::PropertyToId("_StencilOp");

  // Sprite name of the item's icon on the clipboard and in the restricted-item slots.
  std::string sprite;
  ScanItemType itemType = ScanItemType::Allowed;
  // Shown on the clipboard; the dog mode compares items by it.
  std::string itemName;

  // Writes `op` into every shared material of the item's mesh renderers, then of its skinned ones.
  // The materials are shared: every object that uses one of them changes with it.
  void SetStencilOp(int op);
};

}  // namespace Tarvello::Characters
