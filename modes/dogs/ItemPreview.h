// The preview stand of the dog scene: one model per item kind, showing the one that matches a find.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

// A model's object name is what a find is matched against: it must occur in the names of the items it
// stands for. Models are built like the items on the X-ray bodies, so they would be hidden by the X-ray
// stencil like them; the stand gives each of its renderers a material of its own that is always drawn.
class ItemPreview : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> Items;

  // Shows the first model, in the order of Items, whose name occurs in `itemName` (case-sensitive), and
  // stops there; a name that matches none changes nothing. Models already shown stay shown.
  void ShowItem(std::string_view itemName);
  void HideItems();
  // Moves the stand to the side of its parent's view away from `body` (the dog), as far from the middle
  // as the scene placed it, so a find is shown beside the body and never over it.
  void StandClearOf(const Platform::Transform& body);

  // Frees every model's active renderers from the X-ray stencil, then hides every model.
  void Awake() override;

 private:
  float _sideOffset = 0.0f;  // the stand's distance from the middle of the view, across it
};

}  // namespace Tarvello
