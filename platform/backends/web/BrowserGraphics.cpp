// What the page's browser tells about its WebGL 2 and its screen: the renderer behind it, the safe area.
#include "platform/backends/web/BrowserGraphics.h"

#include <cstdlib>
#include <memory>

extern "C" {
char* platform_browser_renderer_name();
void platform_browser_preserve_drawing_buffer();
void platform_browser_safe_area(float* insets);
int platform_browser_safe_area_changed();
}

namespace Platform::Web {

const std::string& BrowserGraphics::RendererName() {
  static const std::string name = [] {
    const std::unique_ptr<char, decltype(&std::free)> text(platform_browser_renderer_name(), &std::free);
    return text ? std::string(text.get()) : std::string();
  }();
  return name;
}

void BrowserGraphics::PreserveDrawingBuffer() { platform_browser_preserve_drawing_buffer(); }

glm::vec4 BrowserGraphics::SafeAreaInsets() {
  float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  platform_browser_safe_area(insets);
  return {insets[0], insets[1], insets[2], insets[3]};
}

bool BrowserGraphics::SafeAreaChanged() { return platform_browser_safe_area_changed() != 0; }

}  // namespace Platform::Web
