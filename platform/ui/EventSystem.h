// Turns the pointer into button presses, releases and clicks on the UI canvases, once per frame.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/di/ITickable.h"
#include "platform/di/Injection.h"

namespace Platform {

class Button;
class Canvas;
class GameObject;
class Graphic;
class PointerService;
class World;

// A tickable service: bound with its interfaces it runs at the start of the update step, before any
// component's Update, so every Update of a frame sees that frame's clicks already delivered.
//
// Hit-testing walks the active canvases in draw order (Canvas::SortOrder, then creation order) and
// each canvas's tree in hierarchy order: a parent under its children, earlier siblings under later
// ones; inactive objects and their children take no part. The top-most raycast-target graphic under
// the pointer wins; its button is the nearest Button on its object or an ancestor. A graphic with
// RaycastTarget off neither hits nor blocks.
//
// A click is a press and a release over the same button; pressing one button and releasing over
// another (or over nothing) releases the first and clicks neither.
class EventSystem : public ITickable {
 public:
  using Inject = Platform::Inject<World, PointerService>;
  EventSystem(World& world, const PointerService& pointer);

  void Tick() override;

  // The top-most raycast-target graphic under a window pixel; null over no UI.
  Graphic* RaycastAt(glm::vec2 windowPixel) const;
  // The button a press at that window pixel would press; null when the top-most hit has no button,
  // or its button cannot be pressed now.
  Button* ButtonAt(glm::vec2 windowPixel) const;
  // Whether the pointer is over a raycast-target graphic now (game code ignores drags starting there).
  bool IsPointerOverUI() const;
  // The button held down by the pointer; null when none.
  Button* PressedButton() const { return _pressed.Get(); }

 private:
  // Every canvas, active or not, lays out for the window the pointer reports, from this frame's
  // tick on: game code and the renderer read current rectangles.
  void SyncCanvasWindows();
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Walks one canvas tree; `point` is in reference pixels; the last hit in draw order is left in `top`.
  void CollectHits(const GameObject& object, glm::vec2 point, bool isCanvasRoot, Graphic*& top) const;
  void Press(Button* button);
  void Release(Button* over);

  World& _world;
  const PointerService& _pointer;
  Ref<Button> _pressed;
};

}  // namespace Platform
