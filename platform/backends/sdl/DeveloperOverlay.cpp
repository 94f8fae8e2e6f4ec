// The F1 developer overlay: frame rate, draw counts, the scene and the context, drawn by the game's own UI renderer.
#include "platform/backends/sdl/DeveloperOverlay.h"

#include <cstdio>
#include <utility>

#include "platform/render/UiScaler.h"

namespace Platform::Sdl {

namespace {

// Turns the frame's statistics and the rows recorded from the game's panel into quads and text for
// the UI renderer, and turns pointer events back into button clicks. DrawPanel records the rows,
// AppendDraws then lays them out and remembers where the buttons landed, and TakePointer tests
// presses against those places. A completed click waits as a label until the next DrawPanel, which
// hands it to the panel. Layout is in reference pixels while events arrive in window pixels, so
// both directions convert through UiScaler.
constexpr float LineHeight = 34.0f;
constexpr float Margin = 24.0f;
constexpr float Width = 760.0f;

const char* NameOf(ShadowMode mode) {
  switch (mode) {
    case ShadowMode::None:
      return "none";
    case ShadowMode::Blob:
      return "blob";
    case ShadowMode::Map:
      return "map";
  }
  return "?";
}

// The result is cut at 159 characters plus the terminator; arguments go through C varargs, so pass
// numbers and char pointers, not std::string.
template <class... Args>
std::string Format(const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

// A panel row: buttons stand a little taller than lines, a separator is a small gap.
float RowHeight(const DeveloperPanelLines::Entry& entry) {
  switch (entry.kind) {
    case DeveloperPanelLines::Entry::Kind::Text:
      return LineHeight;
    case DeveloperPanelLines::Entry::Kind::Button:
      return LineHeight * 1.5f;
    case DeveloperPanelLines::Entry::Kind::Separator:
      return LineHeight * 0.5f;
  }
  return LineHeight;
}

// One text row, one separator and one button give 34 + 17 + 51 = 102.
float PanelHeight(const std::vector<DeveloperPanelLines::Entry>& entries) {
  float height = 0.0f;
  for (const DeveloperPanelLines::Entry& entry : entries) height += RowHeight(entry);
  return height;
}

}  // namespace

// Cycles map, blob, none and back to map.
ShadowMode DeveloperOverlay::NextShadowMode(ShadowMode mode) {
  switch (mode) {
    case ShadowMode::Map:
      return ShadowMode::Blob;
    case ShadowMode::Blob:
      return ShadowMode::None;
    case ShadowMode::None:
      return ShadowMode::Map;
  }
  return ShadowMode::Map;
}

void DeveloperOverlay::AppendDraws(const DeveloperStats& stats, const DeveloperSettings& settings, glm::vec2 windowSize,
                                   std::vector<UiDraw>& out) const {
  // A closed overlay adds nothing and leaves the button places of the last drawing as they were,
  // so TakePointer checks _visible itself.
  if (!_visible) return;
  const std::vector<std::string> lines{
      "Developer  (F1 closes)",
      Format("%.1f fps, %.2f ms a frame", stats.framesPerSecond, stats.frameMilliseconds),
      Format("meshes %d, shadow casters %d, ui %d", stats.meshDraws, stats.shadowCasters, stats.uiDraws),
      Format("scene %d, frame %lld, game time %.1f s%s", stats.scene, static_cast<long long>(stats.frame),
             stats.gameTime, stats.paused ? ", paused" : ""),
      Format("window %d x %d, drawable %d x %d", stats.windowSize.x, stats.windowSize.y, stats.drawableSize.x,
             stats.drawableSize.y),
      stats.context,
      Format("F2 shadows: %s    F3 screenshot", NameOf(settings.shadows)),
  };
  const UiRect area = UiScaler(windowSize).VisibleArea();
  UiQuad panel;
  // The extra line is half a line of padding above and half below: seven lines and no panel rows
  // give 34 * 8 = 272.
  panel.rect = {area.x + Margin, area.y + Margin, Width,
                LineHeight * static_cast<float>(lines.size() + 1) + PanelHeight(_panel)};
  panel.colour = {0.05f, 0.06f, 0.1f, 0.82f};
  panel.cornerRadius = 16.0f;
  out.emplace_back(panel);
  for (size_t i = 0; i < lines.size(); ++i) {
    UiText text;
    text.text = lines[i];
    text.rect = {panel.rect.x + 22.0f, panel.rect.y + LineHeight * (0.5f + static_cast<float>(i)), Width - 44.0f,
                 LineHeight};
    text.size = i == 0 ? 30.0f : 26.0f;
    text.colour = i == 0 ? glm::vec4(1.0f, 0.85f, 0.35f, 1.0f) : glm::vec4(0.92f, 0.94f, 1.0f, 1.0f);
    text.align = TextAlign::Left;
    text.bold = i == 0;
    text.shadow = false;
    out.emplace_back(text);
  }
  // Panel rows start where an eighth line would, 34 * 7.5 = 255 below the panel's top.
  AppendPanel(panel.rect.y + LineHeight * (0.5f + static_cast<float>(lines.size())), panel.rect.x + 22.0f, out);
}

void DeveloperOverlay::DrawPanel(IDeveloperPanel& panel) {
  // The exchange empties _clicked before the panel draws, so a click is answered in one drawing
  // only.
  DeveloperPanelLines lines(std::exchange(_clicked, {}));
  panel.DrawDeveloperPanel(lines);
  _panel = lines.Take();
}

void DeveloperOverlay::AppendPanel(float top, float left, std::vector<UiDraw>& out) const {
  // Places are rebuilt on each layout, so a button the panel no longer draws can't be hit.
  _buttons.clear();
  float y = top;
  for (const DeveloperPanelLines::Entry& entry : _panel) {
    const float height = RowHeight(entry);
    if (entry.kind == DeveloperPanelLines::Entry::Kind::Button) {
      UiQuad button;
      // Four pixels are left free above and below, so a 51 pixel row shows a 43 pixel button and
      // neighbours don't touch.
      button.rect = {left, y + 4.0f, Width - 44.0f, height - 8.0f};
      button.colour = {0.2f, 0.42f, 0.85f, 1.0f};
      button.cornerRadius = 10.0f;
      out.emplace_back(button);
      _buttons.push_back({entry.text, button.rect});
    }
    if (entry.kind != DeveloperPanelLines::Entry::Kind::Separator) {
      UiText text;
      text.text = entry.text;
      text.rect = {left + 12.0f, y, Width - 68.0f, height};
      text.size = 26.0f;
      text.colour = {0.92f, 0.94f, 1.0f, 1.0f};
      text.align = TextAlign::Left;
      text.bold = entry.kind == DeveloperPanelLines::Entry::Kind::Button;
      text.shadow = false;
      out.emplace_back(text);
    }
    y += height;
  }
}

const DeveloperOverlay::PlacedButton* DeveloperOverlay::ButtonAt(const InputEvent& event, glm::vec2 windowSize) const {
  // The stored rectangles are in reference pixels, so the pointer is converted first; right and
  // bottom edges count as outside.
  const glm::vec2 at = UiScaler(windowSize).WindowToReference(event.position);
  for (const PlacedButton& button : _buttons)
    if (at.x >= button.rect.x && at.x < button.rect.x + button.rect.width && at.y >= button.rect.y &&
        at.y < button.rect.y + button.rect.height)
      return &button;
  return nullptr;
}

bool DeveloperOverlay::TakePointer(const InputEvent& event, glm::vec2 windowSize) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown: {
      const PlacedButton* button = _visible ? ButtonAt(event, windowSize) : nullptr;
      // The label is kept rather than the pointer, because the next layout clears _buttons.
      _pressed = button ? button->label : "";
      return button != nullptr;
    }
    case InputEvent::Kind::PointerMove:
      return !_pressed.empty();
    case InputEvent::Kind::PointerUp: {
      if (_pressed.empty()) return false;
      // Releasing elsewhere, or after the overlay closed, drops the click, but the event is still
      // consumed because its press was.
      const PlacedButton* button = _visible ? ButtonAt(event, windowSize) : nullptr;
      if (button && button->label == _pressed) _clicked = _pressed;
      _pressed.clear();
      return true;
    }
    case InputEvent::Kind::KeyDown:
      return false;
  }
  return false;
}

// Gives the first button with this label, or nullopt if the last layout had none.
std::optional<glm::vec2> DeveloperOverlay::ButtonCentre(std::string_view label, glm::vec2 windowSize) const {
  for (const PlacedButton& button : _buttons)
    if (button.label == label)
      return UiScaler(windowSize)
          .ReferenceToWindow({button.rect.x + button.rect.width * 0.5f, button.rect.y + button.rect.height * 0.5f});
  return std::nullopt;
}

}  // namespace Platform::Sdl
