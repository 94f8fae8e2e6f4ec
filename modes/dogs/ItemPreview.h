// The preview stand of the dog scene: one model per item kind, showing the one that matches a find.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Rect.h"

namespace Tarvello {

// A model's object name is what a find is matched against: it must occur in the names of the items it
// stands for. Models are built like the items on the X-ray bodies, so they would be hidden by the X-ray
// stencil like them; the stand gives each of its renderers materials of its own that are always drawn.
// The models turn about the stand's up axis, through its origin.
class ItemPreview : public Platform::Component {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> Items;

  // Shows the first model, in the order of Items, whose name occurs in `itemName` (case-sensitive), and
  // stops there; a name that matches none changes nothing. Models already shown stay shown.
  void ShowItem(std::string_view itemName);
  void HideItems();
  // Moves and sizes the stand so that the first model on show, however far it has turned, is seen
  // wholly inside `area` (canvas reference pixels) of a window of `windowSize` through `camera`, as large
  // as the area allows. The stand hangs under the camera; it keeps its tilt and its distance ahead.
  void StandWithin(const Platform::Camera& camera, glm::vec2 windowSize, const Platform::Rect& area);

  // Frees every model's active renderers from the X-ray stencil and from casting shadows, then hides every
  // model.
  void Awake() override;

 private:
  // The box, in the stand's own space, that the model on show sweeps as it turns.
  struct Box {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
  };
  std::optional<Box> TurningBox() const;
  // Puts the stand at `scale` with the box's middle on the line of sight to `aim` (in the camera's space).
  void Place(const Box& box, float scale, glm::vec3 aim);
  bool SeenWithin(const Box& box, const Platform::Camera& camera, glm::vec2 windowSize,
                  const Platform::Rect& area) const;

  float _depth = 0.0f;  // the stand's distance ahead of the camera, as the scene placed it
};

}  // namespace Tarvello
