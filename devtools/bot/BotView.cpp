// Screen positions of the UI, as the event system would hit-test them.
#include "devtools/bot/BotView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

// Turns scene objects into window pixels and tests them against the event system, so planned taps
// and drags land where a finger's would. The UI root is cached, and searched for again when the
// reference is empty or the scene load count has changed.
UI::UIController* BotView::Ui() const {
  if (!_ui || _uiSceneLoad != _world.SceneLoadCount()) {
    _ui = _world.FindObjectOfType<UI::UIController>();
    _uiSceneLoad = _world.SceneLoadCount();
  }
  return _ui.Get();
}

glm::vec2 BotView::CentreOf(const Platform::GameObject& object) const {
  const auto* rect = object.GetComponent<Platform::RectTransform>();
  // An object without a rectangle yields the middle of the screen, and CanPress then hit-tests
  // that pixel.
  if (!rect) return ScreenCentre();
  return Platform::Canvas::ReferenceToScreen(rect->WorldRect().Center(), WindowSize());
}

bool BotView::CanPress(const Platform::GameObject& object) const {
  const auto* button = object.GetComponent<Platform::Button>();
  return button && button->CanBePressed() && _events.ButtonAt(CentreOf(object)) == button;
}

glm::vec2 BotView::FreeSpotNear(glm::vec2 start, float step) const {
  // With a step of 120 the offsets tried are 0, -120, 120, -240 and 240 pixels.
  for (float nudge : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) {
    const glm::vec2 candidate = start + glm::vec2(0.0f, nudge * step);
    if (IsFree(candidate)) return candidate;
  }
  return start;
}

std::set<std::string> BotView::RestrictedSprites() const {
  std::set<std::string> sprites;
  for (const Platform::Ref<Platform::Image>& slot : Ui()->mainControlsPanel->restrictedItemIcons)
    if (slot && slot->GetGameObject().ActiveInHierarchy() && !slot->Sprite().empty()) sprites.insert(slot->Sprite());
  return sprites;
}

}  // namespace Tarvello::Bot
