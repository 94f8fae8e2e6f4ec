// The F1 developer overlay: frame rate, draw counts, the scene and the context, drawn by the game's own UI renderer.
#include "platform/backends/sdl/DeveloperOverlay.h"

#include <cstdio>

#include "platform/render/UiScaler.h"

namespace Platform::Sdl {

namespace {

constexpr float LineHeight = 34.0f;
constexpr float Margin = 24.0f;
constexpr float Width = 760.0f;

const char* NameOf(ShadowMode mode) {
  switch (mode) {
    case ShadowMode::None: return "none";
    case ShadowMode::Blob: return "blob";
    case ShadowMode::Map: return "map";
  }
  return "?";
}

template <class... Args>
std::string Format(const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

}  // namespace

ShadowMode DeveloperOverlay::NextShadowMode(ShadowMode mode) {
  switch (mode) {
    case ShadowMode::Map: return ShadowMode::Blob;
    case ShadowMode::Blob: return ShadowMode::None;
    case ShadowMode::None: return ShadowMode::Map;
  }
  return ShadowMode::Map;
}

void DeveloperOverlay::AppendDraws(const DeveloperStats& stats, const DeveloperSettings& settings, glm::vec2 windowSize,
                                   std::vector<UiDraw>& out) const {
  if (!_visible) return;
  const std::vector<std::string> lines{
      "Developer  (F1 closes)",
      Format("%.1f fps, %.2f ms a frame", stats.framesPerSecond, stats.frameMilliseconds),
      Format("meshes %d, shadow casters %d, ui %d", stats.meshDraws, stats.shadowCasters, stats.uiDraws),
      Format("scene %d, frame %lld, game time %.1f s%s", stats.scene, static_cast<long long>(stats.frame), stats.gameTime,
             stats.paused ? ", paused" : ""),
      Format("window %d x %d, drawable %d x %d", stats.windowSize.x, stats.windowSize.y, stats.drawableSize.x,
             stats.drawableSize.y),
      stats.context,
      Format("F2 shadows: %s    F3 screenshot", NameOf(settings.shadows)),
  };
  const UiRect area = UiScaler(windowSize).VisibleArea();
  UiQuad panel;
  panel.rect = {area.x + Margin, area.y + Margin, Width, LineHeight * static_cast<float>(lines.size() + 1)};
  panel.colour = {0.05f, 0.06f, 0.1f, 0.82f};
  panel.cornerRadius = 16.0f;
  out.emplace_back(panel);
  for (size_t i = 0; i < lines.size(); ++i) {
    UiText text;
    text.text = lines[i];
    text.rect = {panel.rect.x + 22.0f, panel.rect.y + LineHeight * (0.5f + static_cast<float>(i)), Width - 44.0f, LineHeight};
    text.size = i == 0 ? 30.0f : 26.0f;
    text.colour = i == 0 ? glm::vec4(1.0f, 0.85f, 0.35f, 1.0f) : glm::vec4(0.92f, 0.94f, 1.0f, 1.0f);
    text.align = TextAlign::Left;
    text.bold = i == 0;
    text.shadow = false;
    out.emplace_back(text);
  }
}

}  // namespace Platform::Sdl
