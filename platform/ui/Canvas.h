// Root of a screen-space UI tree: maps window pixels to the portrait reference layout and back.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Platform {

// The layout is authored for a 1080 x 1920 portrait screen. The canvas scales it by
// min(window width / 1080, window height / 1920), so the whole reference area stays visible in any
// window shape; the spare room on the other axis widens (or heightens) the canvas beyond the
// reference size, and anchors let elements follow the window's edges into it.
//
// Canvas space is in reference pixels: origin at the window's bottom-left corner, x right, y up.
// Window pixels have their origin top-left with y down, as the pointer reports them.
//
// Every rectangle below this object lays out inside the canvas rectangle; this object's own
// transform and any RectTransform on it are not used. Canvases draw (and take the pointer) in
// ascending SortOrder, ties in creation order; a later canvas is on top.
class Canvas : public Component {
 public:
  static constexpr float ReferenceWidth = 1080.0f;
  static constexpr float ReferenceHeight = 1920.0f;
  static glm::vec2 ReferenceResolution() { return {ReferenceWidth, ReferenceHeight}; }

  // Window pixels per reference pixel. The window size must be positive on both axes.
  static float ScaleFactor(glm::vec2 windowSize);
  // The canvas size in reference pixels for a window: at least the reference size on both axes.
  static glm::vec2 SizeFor(glm::vec2 windowSize);
  static glm::vec2 ScreenToReference(glm::vec2 windowPixel, glm::vec2 windowSize);
  static glm::vec2 ReferenceToScreen(glm::vec2 referencePoint, glm::vec2 windowSize);

  // The window this canvas is laid out for; the event system sets it at the start of every frame
  // (a renderer running without one sets it itself).
  glm::vec2 WindowSize() const { return _windowSize; }
  void SetWindowSize(glm::vec2 windowSize);
  Rect CanvasRect() const { return {{0.0f, 0.0f}, SizeFor(_windowSize)}; }
  // Insets of the screen's safe area in window pixels (top, right, bottom, left), set with the window
  // size; SafeRect is the canvas rectangle without them, where rectangles that ask for it lay out.
  void SetSafeArea(glm::vec4 windowInsets) { _safeArea = windowInsets; }
  Rect SafeRect() const;

  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

 private:
  glm::vec2 _windowSize = ReferenceResolution();
  glm::vec4 _safeArea{0.0f};
  int _sortOrder = 0;
};

}  // namespace Platform
