// Matching a find to its preview model, and the models' own always-drawn materials.
#include "modes/dogs/ItemPreview.h"

#include <cmath>

#include "core/scan/ScanTargetItem.h"
#include "platform/render/Renderer.h"

namespace Tarvello {

void ItemPreview::ShowItem(std::string_view itemName) {
  for (const auto& item : Items) {
    if (itemName.find(item->Name()) == std::string_view::npos) continue;
    item->SetActive(true);
    return;
  }
}

void ItemPreview::HideItems() {
  for (const auto& item : Items) item->SetActive(false);
}

void ItemPreview::StandClearOf(const Platform::Transform& body) {
  Platform::Transform& stand = GetTransform();
  const Platform::Transform* view = stand.Parent();
  if (!view) return;
  const float bodyAcross = view->InverseTransformPoint(body.Position()).x;
  glm::vec3 local = stand.LocalPosition();
  local.x = bodyAcross > 0.0f ? -_sideOffset : _sideOffset;
  stand.SetLocalPosition(local);
}

void ItemPreview::Awake() {
  _sideOffset = std::abs(GetTransform().LocalPosition().x);
  // The scanned items' shared materials carry the hiding stencil value; changing them would reveal every
  // item of the scene, so each preview renderer changes its own copy only.
  for (const auto& item : Items)
    for (Platform::Renderer* renderer : item->GetComponentsInChildren<Platform::Renderer>())
      if (const auto material = renderer->GetMaterialInstance())
        material->SetInt(Characters::ScanTargetItem::StencilOp, 0);
  HideItems();
}

}  // namespace Tarvello
