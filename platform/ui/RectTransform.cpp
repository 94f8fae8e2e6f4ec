// UI rectangle layout through the parent rectangles up to the canvas.
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

// Resolves a rectangle by recursion: LayOut takes its frame from ParentLayout, which calls LayOut
// on the nearest ancestor rectangle, until a canvas or the reference-size fallback ends the chain.
// Nothing is cached, so each query walks the ancestors again and sees their current values.
RectTransform::Layout RectTransform::ParentLayout() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (const Canvas* canvas = go.GetComponent<Canvas>()) {
      // Only this element's own flag counts here; elements below inherit the chosen area through
      // its layout.
      const Rect area = _withinSafeArea ? canvas->SafeRect() : canvas->CanvasRect();
      // A square area counts as portrait.
      return {{0.0f, 0.0f}, {1.0f, 1.0f}, area, area.Size().x > area.Size().y};
    }
    if (const RectTransform* rect = go.GetComponent<RectTransform>()) return rect->LayOut();
  }
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {{0.0f, 0.0f}, Canvas::ReferenceResolution()}};
}

RectTransform::Layout RectTransform::LayOut() const {
  const Layout parent = ParentLayout();
  const Placement place = parent.landscape && _landscape ? *_landscape : OwnPlacement();
  const glm::vec2 parentSize = parent.local.Size();
  const glm::vec2 anchorFrom = parent.local.min + place.anchorMin * parentSize;
  const glm::vec2 anchorTo = parent.local.min + place.anchorMax * parentSize;
  // Across a 1080-wide parent, anchors 0 to 1 with sizeDelta -40 give 1040; pivot 0.5 lands at
  // 540, so the rectangle spans 20 to 1060.
  const glm::vec2 size = (anchorTo - anchorFrom) + place.sizeDelta;
  const glm::vec2 pivotInParent = anchorFrom + (anchorTo - anchorFrom) * place.pivot + place.anchoredPosition;
  const glm::vec2 ownScale{GetTransform().LocalScale().x, GetTransform().LocalScale().y};
  Layout self;
  // Uses the parent's scale only: the element's own scale must not move its pivot.
  self.origin = parent.origin + parent.scale * pivotInParent;
  self.scale = parent.scale * ownScale;
  self.landscape = parent.landscape;
  self.local.min = -place.pivot * size;
  self.local.max = self.local.min + size;
  return self;
}

// Leaves any landscape placement in force.
void RectTransform::SetPlacement(const Placement& placement) {
  _anchorMin = placement.anchorMin;
  _anchorMax = placement.anchorMax;
  _pivot = placement.pivot;
  _anchoredPosition = placement.anchoredPosition;
  _sizeDelta = placement.sizeDelta;
}

Rect RectTransform::WorldRect() const {
  const Layout layout = LayOut();
  // Negative scales can swap the corners, so they are sorted again.
  return Rect::FromCorners(layout.origin + layout.scale * layout.local.min,
                           layout.origin + layout.scale * layout.local.max);
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

}  // namespace Platform
