// UI rectangle layout through the parent rectangles up to the canvas.
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

// Works out a rectangle by recursion: LayOut asks ParentLayout for the nearest laid-out ancestor,
// which lays itself out the same way until a canvas or the root ends the climb. Nothing is cached,
// so each query repeats the climb and sees current anchors and scales.
RectTransform::Layout RectTransform::ParentLayout() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (const Canvas* canvas = go.GetComponent<Canvas>()) return {{0.0f, 0.0f}, {1.0f, 1.0f}, canvas->CanvasRect()};
    // An ancestor with neither component is passed over, so its local scale never reaches this
    // rectangle.
    if (const RectTransform* rect = go.GetComponent<RectTransform>()) return rect->LayOut();
  }
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {{0.0f, 0.0f}, Canvas::ReferenceResolution()}};
}

RectTransform::Layout RectTransform::LayOut() const {
  const Layout parent = ParentLayout();
  const glm::vec2 parentSize = parent.local.Size();
  const glm::vec2 anchorFrom = parent.local.min + _anchorMin * parentSize;
  const glm::vec2 anchorTo = parent.local.min + _anchorMax * parentSize;
  const glm::vec2 size = (anchorTo - anchorFrom) + _sizeDelta;
  // With a parent spanning x -500..500, anchors 0 and 1, size delta -100 and pivot 0.5, the size
  // is 900, the pivot lands at 0 and local.x spans -450..450.
  const glm::vec2 pivotInParent = anchorFrom + (anchorTo - anchorFrom) * _pivot + _anchoredPosition;
  const glm::vec2 ownScale{GetTransform().LocalScale().x, GetTransform().LocalScale().y};
  Layout self;
  self.origin = parent.origin + parent.scale * pivotInParent;
  self.scale = parent.scale * ownScale;
  self.local.min = -_pivot * size;
  self.local.max = self.local.min + size;
  return self;
}

Rect RectTransform::WorldRect() const {
  const Layout layout = LayOut();
  return Rect::FromCorners(layout.origin + layout.scale * layout.local.min,
                           layout.origin + layout.scale * layout.local.max);
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

}  // namespace Platform
