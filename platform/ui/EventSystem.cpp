// Pointer hit-testing over the canvases and the press / release / click rules.
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

EventSystem::EventSystem(World& world, const PointerService& pointer) : _world(world), _pointer(pointer) {}

void EventSystem::Tick() {
  SyncCanvasWindows();
  const glm::vec2 at = _pointer.Position();
  // A release and a new press can both land in one frame; the pointer still being down tells
  // which came last, so the old press is closed before the new one opens. Each step asks for the
  // button again: the handlers before it may have changed the UI.
  const bool releasedThenPressed = _pointer.Pressed() && _pointer.Released() && _pointer.Held();
  if (releasedThenPressed) Release(ButtonAt(at));
  if (_pointer.Pressed()) Press(ButtonAt(at));
  if (_pointer.Released() && !releasedThenPressed) Release(ButtonAt(at));
}

void EventSystem::SyncCanvasWindows() {
  for (Canvas* canvas : _world.FindObjectsOfType<Canvas>(true)) {
    canvas->SetWindowSize(_pointer.WindowSize());
    canvas->SetSafeArea(_pointer.SafeArea());
  }
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> canvases = _world.FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](const Canvas* c) { return !c->IsActiveAndEnabled(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

void EventSystem::CollectHits(const GameObject& object, glm::vec2 point, bool isCanvasRoot, Graphic*& top) const {
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
  // A canvas inside another canvas is a root of its own and is walked in its own turn.
  if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
    const RectTransform* rect = graphic->GetRectTransform();
    if (rect && rect->WorldRect().Contains(point)) top = graphic;
  }
  for (const Transform* child : object.GetTransform().Children())
    CollectHits(child->GetGameObject(), point, false, top);
}

Graphic* EventSystem::RaycastAt(glm::vec2 windowPixel) const {
  Graphic* top = nullptr;
  // Each canvas maps the pixel with the window it is laid out for, so hits match its layout.
  for (const Canvas* canvas : CanvasesInDrawOrder())
    CollectHits(canvas->GetGameObject(), Canvas::ScreenToReference(windowPixel, canvas->WindowSize()), true, top);
  return top;
}

Button* EventSystem::ButtonAt(glm::vec2 windowPixel) const {
  const Graphic* top = RaycastAt(windowPixel);
  Button* button = top ? top->GetGameObject().GetComponentInParent<Button>() : nullptr;
  return button && button->CanBePressed() ? button : nullptr;
}

bool EventSystem::IsPointerOverUI() const { return RaycastAt(_pointer.Position()) != nullptr; }

void EventSystem::Press(Button* button) {
  // A press without a release in between (a lost pointer-up) still closes the earlier press.
  if (_pressed) Release(nullptr);
  _pressed = button;
  if (button) button->OnPress.Raise();
}

void EventSystem::Release(Button* over) {
  const Ref<Button> pressed = std::exchange(_pressed, Ref<Button>{});
  if (!pressed) return;
  pressed->OnRelease.Raise();
  // The release handler may have destroyed, hidden or locked the button: then there is no click.
  if (pressed == over && over->CanBePressed()) over->OnClick.Raise();
}

}  // namespace Platform
