// Turns the UI canvases into UiQuad and UiText draws in the renderer's reference pixels.
#include "platform/render/CanvasFrameExtractor.h"

#include <algorithm>
#include <cmath>

#include "platform/render/UiScaler.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

// Walks each enabled canvas's object tree and appends a draw for every visible image and non-empty
// text, parents before children, so later draws land on top. Append sets the window size and the
// canvas order, AppendTree recurses and adds up rotation on the way down, and the conversion
// helpers turn one rectangle or graphic into the renderer's form. Nothing is kept between calls.
FillMode FillOf(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal:
      return FillMode::Horizontal;
    case FillMethod::Vertical:
      return FillMode::Vertical;
    case FillMethod::Radial:
      return FillMode::Radial;
  }
  return FillMode::None;
}

struct Placement {
  TextAlign align;
  TextVerticalAlign verticalAlign;
};

// Relies on the order of TextAlignment: three columns per row, left to right, rows from top to
// bottom. Index 5 gives column 2 and row 1, so right and middle. Values outside 0 to 8 would read
// past the tables.
Placement PlacementOf(TextAlignment alignment) {
  const int index = static_cast<int>(alignment);
  constexpr TextAlign columns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  constexpr TextVerticalAlign rows[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle, TextVerticalAlign::Bottom};
  return {columns[index % 3], rows[index / 3]};
}

// Weights follow the eye's sensitivity and alpha is ignored: pure green gives 0.72 and counts as
// light, pure red 0.21 and counts as dark.
float Luminance(const glm::vec4& colour) { return 0.2126f * colour.x + 0.7152f * colour.y + 0.0722f * colour.z; }

}  // namespace

// Canvas y points up and frame y down, so the top-left corner is taken from min.x and max.y. Using
// min.y there would give a negative height.
UiRect CanvasFrameExtractor::ToFrameRect(const Rect& canvasRect, glm::vec2 windowSize) {
  const UiScaler scaler(windowSize);
  const glm::vec2 topLeft =
      scaler.WindowToReference(Canvas::ReferenceToScreen({canvasRect.min.x, canvasRect.max.y}, windowSize));
  const glm::vec2 bottomRight =
      scaler.WindowToReference(Canvas::ReferenceToScreen({canvasRect.max.x, canvasRect.min.y}, windowSize));
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

UiQuad CanvasFrameExtractor::QuadOf(const Image& image, const UiRect& rect) {
  UiQuad quad;
  quad.rect = rect;
  quad.colour = image.Color();
  quad.sprite = image.Sprite().empty() ? "white" : image.Sprite();
  // A full image is drawn as a plain quad, whatever its fill method.
  quad.fill = image.FillAmount() < 1.0f ? FillOf(image.GetFillMethod()) : FillMode::None;
  quad.fillAmount = image.FillAmount();
  quad.preserveAspect = image.PreserveAspect();
  return quad;
}

UiText CanvasFrameExtractor::TextOf(const Text& text, const UiRect& rect) {
  UiText draw;
  draw.text = text.GetText();
  draw.rect = rect;
  draw.size = text.FontSize();
  draw.colour = text.Color();
  const Placement placement = PlacementOf(text.Alignment());
  draw.align = placement.align;
  draw.verticalAlign = placement.verticalAlign;
  draw.wrap = true;
  draw.shrinkToFit = text.ShrinkToFit();
  draw.outlineWidth = text.Outline();
  draw.outlineColour = text.OutlineColor();
  // The outline fades with its text: outline alpha 0.8 on text at 0.5 gives 0.4.
  draw.outlineColour.w *= text.Color().w;
  // A soft shadow lifts light text off busy scenery; under dark text it only muddies the panel.
  draw.shadow = Luminance(text.Color()) > 0.5f;
  return draw;
}

void CanvasFrameExtractor::AppendTree(const GameObject& object, bool isCanvasRoot, float turn, glm::vec2 windowSize,
                                      std::vector<UiDraw>& out) {
  // Returning here drops the whole subtree, not just this object.
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
  // Append starts a walk of its own for a nested canvas; going on here would draw its content
  // twice.
  if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
  // The canvas root's own transform is not part of the layout, so its turn is not either.
  if (!isCanvasRoot) turn += object.GetTransform().LocalEulerAngles().z;
  // An object without a RectTransform draws nothing itself, but its children are still walked and
  // inherit its turn.
  if (const RectTransform* rectTransform = object.GetComponent<RectTransform>()) {
    const UiRect rect = ToFrameRect(rectTransform->WorldRect(), windowSize);
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->Color().w <= 0.0f) continue;
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        UiQuad quad = QuadOf(*image, rect);
        // The remainder brings the sum into -180 to 180 before the sign flips: a parent at 20 and
        // a child at 350 add up to 370, which becomes 10 and is drawn as -10.
        quad.rotationDegrees = -std::remainder(turn, 360.0f);  // the frame counts clockwise on screen, y down
        out.emplace_back(quad);
      } else if (const auto* text = dynamic_cast<const Text*>(graphic); text && !text->GetText().empty()) {
        out.emplace_back(TextOf(*text, rect));
      }
    }
  }
  for (const Transform* child : object.GetTransform().Children())
    AppendTree(child->GetGameObject(), false, turn, windowSize, out);
}

void CanvasFrameExtractor::Append(World& world, glm::vec2 windowSize, std::vector<UiDraw>& out) {
  std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>(true);
  // Runs before the filter, so canvases that are not drawn get the window size too.
  for (Canvas* canvas : canvases) canvas->SetWindowSize(windowSize);
  std::erase_if(canvases, [](const Canvas* c) { return !c->IsActiveAndEnabled(); });
  // Must be stable so that equal sort orders keep the order they were found in: orders 1, 0, 1 are
  // drawn second, first, third.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  for (const Canvas* canvas : canvases) AppendTree(canvas->GetGameObject(), true, 0.0f, windowSize, out);
}

}  // namespace Platform
