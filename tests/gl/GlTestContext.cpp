// A hidden window, GL context and renderer shared by the GPU tests of one suite, plus pixel helpers.
#include "GlTestContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Platform::Sdl::Testing {

namespace {

// Keeps one hidden window, sprite registry and renderer in a static object that the GPU tests
// reach through static methods. Open must succeed before Renderer, Gl, Sprites or Render is used,
// since they dereference pointers that are empty until then and again after Close. Image and
// ColourDistance turn the pixels read back into values that tests can compare.
struct State {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SpriteRegistry> sprites;
  std::unique_ptr<GlRenderer> renderer;
  std::vector<std::string> diagnostics;
  std::string error;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

glm::vec4 Image::At(int x, int y) const {
  // Points outside the image read the nearest edge pixel; the image must be at least 1 by 1.
  x = std::clamp(x, 0, size.x - 1);
  y = std::clamp(y, 0, size.y - 1);
  // Four bytes per pixel, row by row: in a 200 wide image, (10, 2) starts at (2 * 200 + 10) * 4 =
  // 1640.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
  return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

int Image::CountDiffering(glm::vec4 background, float tolerance) const {
  int count = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (ColourDistance(At(x, y), background) > tolerance) ++count;
  return count;
}

float ColourDistance(glm::vec4 a, glm::vec4 b) {
  const glm::vec3 d = glm::abs(glm::vec3(a) - glm::vec3(b));
  return std::max({d.x, d.y, d.z});
}

void GlTestContext::PreferOffscreenWithoutDisplay() {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // A driver already chosen in the environment is kept.
  if (!hasDisplay && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

bool GlTestContext::Open() {
  State& s = Shared();
  // The renderer is created last and dropped if it fails to initialise, so its presence means that
  // everything is open.
  if (s.renderer) {
    s.window->MakeCurrent();  // a test may have opened a window of its own meanwhile
    return true;
  }
  PreferOffscreenWithoutDisplay();
  WindowOptions options;
  options.title = "gl tests";
  options.width = 64;
  options.height = 64;
  options.hidden = true;
  options.vsync = false;
  options.frameCap = 0;
  // Captures nothing and looks the state up on each call, so it holds no reference to Open's
  // locals.
  auto sink = [](std::string_view line) { Shared().diagnostics.emplace_back(line); };
  SdlWindow::OpenResult opened = SdlWindow::Open(options, sink);
  if (!opened.window) {
    s.error = opened.message;
    return false;
  }
  s.window = std::move(opened.window);
  s.sprites = std::make_unique<SpriteRegistry>();
  s.renderer = std::make_unique<GlRenderer>(s.window->Gl(), *s.sprites, sink);
  if (!s.renderer->Initialise(&s.error)) {
    // Otherwise the next Open would return true with an unusable renderer.
    s.renderer.reset();
    return false;
  }
  return true;
}

void GlTestContext::Close() {
  // Diagnostics and the error text outlive Close.
  State& s = Shared();
  s.renderer.reset();  // GL objects go before the context that owns them
  s.sprites.reset();
  s.window.reset();
}

const std::string& GlTestContext::Error() { return Shared().error; }
GlRenderer& GlTestContext::Renderer() { return *Shared().renderer; }
const GlFunctions& GlTestContext::Gl() { return Shared().window->Gl(); }
SpriteRegistry& GlTestContext::Sprites() { return *Shared().sprites; }
std::vector<std::string>& GlTestContext::Diagnostics() { return Shared().diagnostics; }
std::unique_ptr<SdlWindow>& GlTestContext::Window() { return Shared().window; }

Image GlTestContext::Render(const RenderFrame& frame, glm::ivec2 size) {
  Image image;
  image.size = size;
  image.rgba = Renderer().RenderPixels(frame, size);
  return image;
}

}  // namespace Platform::Sdl::Testing
