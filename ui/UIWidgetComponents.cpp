// The engine's UI widgets (canvas, rectangles, images, text, buttons) as the game's content names them.
#include "ui/UIWidgetComponents.h"

#include <array>
#include <string>
#include <utility>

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

constexpr std::array<std::pair<std::string_view, Platform::FillMethod>, 3> FillMethods{{
    {"Horizontal", Platform::FillMethod::Horizontal},
    {"Vertical", Platform::FillMethod::Vertical},
    {"Radial", Platform::FillMethod::Radial},
}};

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

// Shared by images and text: the tint and whether the graphic takes the pointer.
struct GraphicFields {
  glm::vec4 color;
  bool raycastTarget;

  GraphicFields(const ContentNode& entry, glm::vec4 defaultColor)
      : color(entry.Color("color", defaultColor)), raycastTarget(entry.Bool("raycastTarget", true)) {}
  void Apply(Platform::Graphic& graphic) const {
    graphic.SetColor(color);
    graphic.SetRaycastTarget(raycastTarget);
  }
};

void RegisterGraphics(Platform::ComponentRegistry& registry) {
  // {"sprite", "color", "fillAmount", "fillMethod", "preserveAspect", "raycastTarget"}, each optional.
  registry.Register<Platform::Image>("Image", [](const ContentNode& entry, TemplateScope&) {
    const GraphicFields graphic(entry, Platform::Image().Color());
    const std::string sprite = entry.String("sprite", "");
    const float fillAmount = entry.Float("fillAmount", 1.0f);
    const Platform::FillMethod fillMethod = entry.Enum("fillMethod", FillMethods, Platform::FillMethod::Horizontal);
    const bool preserveAspect = entry.Bool("preserveAspect", false);
    return [=](Platform::Image& image, const InstanceContext&) {
      graphic.Apply(image);
      image.SetSprite(sprite);
      image.SetFillAmount(fillAmount);
      image.SetFillMethod(fillMethod);
      image.SetPreserveAspect(preserveAspect);
    };
  });
  // {"text", "fontSize", "color", "alignment", "raycastTarget"}, each optional.
  registry.Register<Platform::Text>("Text", [](const ContentNode& entry, TemplateScope&) {
    const Platform::Text defaults;
    const GraphicFields graphic(entry, defaults.Color());
    const std::string text = entry.String("text", "");
    const float fontSize = entry.Float("fontSize", defaults.FontSize());
    if (fontSize <= 0.0f) entry.Child("fontSize").Fail("expected a positive line height");
    const Platform::TextAlignment alignment = entry.Enum("alignment", Alignments, defaults.Alignment());
    return [=](Platform::Text& label, const InstanceContext&) {
      graphic.Apply(label);
      label.SetText(text);
      label.SetFontSize(fontSize);
      label.SetAlignment(alignment);
    };
  });
}

}  // namespace

void UIWidgetComponents::Register(Platform::ComponentRegistry& registry) {
  // {"sortOrder": int}, optional: later canvases draw on top.
  registry.Register<Platform::Canvas>("Canvas", [](const ContentNode& entry, TemplateScope&) {
    const int sortOrder = entry.Int("sortOrder", 0);
    return [=](Platform::Canvas& canvas, const InstanceContext&) { canvas.SetSortOrder(sortOrder); };
  });
  RegisterRectTransform(registry);
  RegisterGraphics(registry);
  // {"interactable": bool}, optional.
  registry.Register<Platform::Button>("Button", [](const ContentNode& entry, TemplateScope&) {
    const bool interactable = entry.Bool("interactable", true);
    return [=](Platform::Button& button, const InstanceContext&) { button.SetInteractable(interactable); };
  });
}

}  // namespace Tarvello
