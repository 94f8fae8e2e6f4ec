// The rectangle of a UI element: anchors in its parent's rectangle, pivot, position and size.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;

// Laid out the way mainstream engine UIs do it, in canvas reference pixels (origin bottom-left, y up):
// - the anchors (0..1 fractions of the parent rectangle) mark an anchor area in the parent;
// - the size is the anchor area's size plus SizeDelta (equal anchors: SizeDelta is the size);
// - the pivot (0..1 fractions of this rectangle) sits at the anchor area's point at the pivot's
//   fractions, moved by AnchoredPosition;
// - the object's Transform local scale (x, y) scales this rectangle and everything below it about
//   the pivot. Transform position and rotation are not used by UI layout.
// The parent rectangle is that of the nearest ancestor with a RectTransform, or the canvas rectangle
// when a Canvas comes first; with neither, the reference-resolution rectangle.
//
// An element may have a second placement for landscape canvases (wider than tall), used there instead
// of its own: a screen on its side has room at the sides and little above and below. The setters change
// the element's own (portrait) placement only.
//
// A rectangle directly under a canvas can lay out in the canvas's safe area instead of the whole of it
// (see Canvas::SafeRect): the controls keep clear of notches while backdrops still cover the screen.
class RectTransform : public Component {
 public:
  // Anchors, pivot, position and size: where the rectangle sits in its parent.
  struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
  };

  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  glm::vec2 Pivot() const { return _pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
  void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }
  Placement OwnPlacement() const { return {_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta}; }
  void SetPlacement(const Placement& placement);
  void SetLandscapePlacement(std::optional<Placement> placement) { _landscape = placement; }
  const std::optional<Placement>& LandscapePlacement() const { return _landscape; }
  bool WithinSafeArea() const { return _withinSafeArea; }
  void SetWithinSafeArea(bool within) { _withinSafeArea = within; }

  // Size before scaling, in the parent's units.
  glm::vec2 Size() const { return LayOut().local.Size(); }
  // This rectangle in its own units, the pivot at the origin, before scaling.
  Rect LocalRect() const { return LayOut().local; }
  // This rectangle on the canvas, in reference pixels, with every scale above it applied.
  Rect WorldRect() const;
  // The canvas this rectangle lays out in; null when no ancestor (or the object itself) has one.
  Canvas* GetCanvas() const;

 private:
  // A laid-out rectangle: canvas point = origin + scale * (point in `local`).
  struct Layout {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    Rect local;
    bool landscape = false;  // of the canvas this lays out in
  };
  Layout LayOut() const;
  Layout ParentLayout() const;

  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f};
  std::optional<Placement> _landscape;
  bool _withinSafeArea = false;
};

}  // namespace Platform
