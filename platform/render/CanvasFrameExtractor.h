// Turns the UI canvases into UiQuad and UiText draws in the renderer's reference pixels.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/ui/Rect.h"

namespace Platform {

class GameObject;
class Image;
class Text;
class World;

// Draw order follows the event system's hit order exactly, so what is drawn on top is what takes
// the pointer: canvases by SortOrder (ties in creation order), each tree parents first, earlier
// siblings first; inactive objects, disabled graphics and their children's canvases (walked in
// their own turn) are left out.
//
// Two reference frames meet here. Canvas space has its origin at the window's bottom-left with y up
// and grows with the window; the renderer's UiScaler space has y down and keeps the 1080 x 1920
// reference centred. Both scale by min(width / 1080, height / 1920), so a rectangle only moves.
class CanvasFrameExtractor {
 public:
  // Lays every canvas out for `windowSize` (window pixels) and appends its draws.
  static void Append(World& world, glm::vec2 windowSize, std::vector<UiDraw>& out);

  // A canvas rectangle as the renderer's reference rectangle, for a window of `windowSize` pixels.
  static UiRect ToFrameRect(const Rect& canvasRect, glm::vec2 windowSize);
  static UiQuad QuadOf(const Image& image, const UiRect& rect);
  static UiText TextOf(const Text& text, const UiRect& rect);

 private:
  static void AppendTree(const GameObject& object, bool isCanvasRoot, glm::vec2 windowSize, std::vector<UiDraw>& out);
};

}  // namespace Platform
