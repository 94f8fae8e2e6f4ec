// The engine's UI widgets (canvas, rectangles, images, text, buttons) as the game's content names them.
#include "ui/UIWidgetComponents.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/ContentRanges.h"
#include "platform/content/FieldTable.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::InstanceContext;
using Platform::TemplateScope;

// Registers a reader for each engine widget that content can name. Each reader works in two
// stages: the outer function takes the values out of the content entry, fills in defaults and
// checks them, then returns a second function that writes the finished values to a component. The
// second stage holds copies and no longer needs the entry. The name tables here turn words in the
// content into engine enum values.
constexpr std::array<std::pair<std::string_view, Platform::FillMethod>, 3> FillMethods{{
    {"Horizontal", Platform::FillMethod::Horizontal},
    {"Vertical", Platform::FillMethod::Vertical},
    {"Radial", Platform::FillMethod::Radial},
}};

// The array size must match the rows: one row too many does not compile, while one too few leaves
// an entry with an empty name.
constexpr std::array<std::pair<std::string_view, Platform::TextAlignment>, 9> Alignments{{
    {"UpperLeft", Platform::TextAlignment::UpperLeft},
    {"UpperCenter", Platform::TextAlignment::UpperCenter},
    {"UpperRight", Platform::TextAlignment::UpperRight},
    {"MiddleLeft", Platform::TextAlignment::MiddleLeft},
    {"MiddleCenter", Platform::TextAlignment::MiddleCenter},
    {"MiddleRight", Platform::TextAlignment::MiddleRight},
    {"LowerLeft", Platform::TextAlignment::LowerLeft},
    {"LowerCenter", Platform::TextAlignment::LowerCenter},
    {"LowerRight", Platform::TextAlignment::LowerRight},
}};

// A fraction of a rectangle: each axis in 0..1.
glm::vec2 Fraction(const ContentNode& entry, std::string_view key, glm::vec2 fallback) {
  // The fallback passes through the same range check as a value from content. Both ends are
  // allowed, so 0 and 1 pass while 1.2 on either axis is reported against the key itself.
  const glm::vec2 value = entry.Vec2(key, fallback);
  if (value.x < 0.0f || value.x > 1.0f || value.y < 0.0f || value.y > 1.0f)
    entry.Child(key).Fail("expected fractions of the parent rectangle, each between 0 and 1");
  return value;
}

// {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y], "position": [x, y], "size": [w, h]}, each
// optional. "anchor" sets both anchors at once: a point, or "stretch" for the whole parent.
Platform::RectTransform::Placement ReadPlacement(const ContentNode& entry) {
  const Platform::RectTransform::Placement defaults;
  glm::vec2 anchorMin = defaults.anchorMin;
  glm::vec2 anchorMax = defaults.anchorMax;
  if (auto anchor = entry.Optional("anchor")) {
    if (anchor->IsString()) {
      if (anchor->AsString() != "stretch") anchor->Fail("expected [x, y] or \"stretch\"");
      anchorMin = {0.0f, 0.0f};
      anchorMax = {1.0f, 1.0f};
    } else {
      anchorMin = anchorMax = Fraction(entry, "anchor", defaults.anchorMin);
    }
  }
  anchorMin = Fraction(entry, "anchorMin", anchorMin);
  anchorMax = Fraction(entry, "anchorMax", anchorMax);
  if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y) entry.Fail("anchorMin lies beyond anchorMax");
  const glm::vec2 pivot = Fraction(entry, "pivot", defaults.pivot);
  const glm::vec2 position = entry.Vec2("position", defaults.anchoredPosition);
  // Stretched rectangles default to the anchor area itself; a point anchor needs a size.
  const glm::vec2 size = entry.Vec2("size", anchorMin == anchorMax ? defaults.sizeDelta : glm::vec2(0.0f));
  for (std::string_view key : {"position", "size"})
    if (auto given = entry.Optional(key)) Platform::CheckWithin(*given, given->AsVec2(), ContentRanges::ScreenPosition);
  return {anchorMin, anchorMax, pivot, position, size};
}

// A placement as above; optionally "landscape", a second placement of the same form for canvases wider
// than tall, and "safeArea": true to lay out in the canvas's safe area (for rectangles right under it).
void RegisterRectTransform(Platform::ComponentRegistry& registry) {
  registry.Register<Platform::RectTransform>("RectTransform", [](const ContentNode& entry, TemplateScope&) {
    const Platform::RectTransform::Placement placement = ReadPlacement(entry);
    std::optional<Platform::RectTransform::Placement> landscape;
    if (auto side = entry.Optional("landscape")) landscape = ReadPlacement(*side);
    const bool safeArea = entry.Bool("safeArea", false);
    return [=](Platform::RectTransform& rect, const InstanceContext&) {
      rect.SetPlacement(placement);
      rect.SetLandscapePlacement(landscape);
      rect.SetWithinSafeArea(safeArea);
    };
  });
}

// Rows shared by images and text: the tint and whether the graphic takes the pointer.
template <class G>
Platform::FieldTable<G> GraphicFields() {
  return Platform::FieldTable<G>()
      .Field("color", &G::SetColor, Platform::Optional{})
      .Field("raycastTarget", &G::SetRaycastTarget, Platform::Optional{});
}

void RegisterGraphics(Platform::ComponentRegistry& registry) {
  // {"sprite", "color", "fillAmount", "fillMethod", "preserveAspect", "raycastTarget"}, each optional.
  using Platform::Image;
  registry.Register<Image>(
      "Image", GraphicFields<Image>()
                   .Field("sprite", &Image::SetSprite, Platform::Optional{})
                   .Field("fillAmount", &Image::SetFillAmount, Platform::Optional{}, ContentRanges::Fill)
                   .Field("fillMethod", &Image::SetFillMethod, Platform::Optional{}, Platform::Named{FillMethods})
                   .Field("preserveAspect", &Image::SetPreserveAspect, Platform::Optional{}));
  // {"text", "fontSize", "color", "alignment", "shrinkToFit", "outline", "outlineColor", "raycastTarget"}, each
  // optional.
  using Platform::Text;
  registry.Register<Text>(
      "Text", GraphicFields<Text>()
                  .Field("text", &Text::SetText, Platform::Optional{})
                  .Field("fontSize", &Text::SetFontSize, Platform::Optional{}, ContentRanges::FontSize)
                  .Field("alignment", &Text::SetAlignment, Platform::Optional{}, Platform::Named{Alignments})
                  .Field("shrinkToFit", &Text::SetShrinkToFit, Platform::Optional{})
                  .Field("outline", &Text::SetOutline, Platform::Optional{}, ContentRanges::TextOutline)
                  .Field("outlineColor", &Text::SetOutlineColor, Platform::Optional{}));
}

}  // namespace

void UIWidgetComponents::Register(Platform::ComponentRegistry& registry) {
  // {"sortOrder": int}, optional: later canvases draw on top.
  registry.Register<Platform::Canvas>(
      "Canvas", Platform::FieldTable<Platform::Canvas>().Field("sortOrder", &Platform::Canvas::SetSortOrder,
                                                               Platform::Optional{}, ContentRanges::SortOrder));
  RegisterRectTransform(registry);
  RegisterGraphics(registry);
  // {"interactable": bool}, optional.
  registry.Register<Platform::Button>(
      "Button", Platform::FieldTable<Platform::Button>().Field("interactable", &Platform::Button::SetInteractable,
                                                               Platform::Optional{}));
}

}  // namespace Tarvello
