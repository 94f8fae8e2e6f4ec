// The window: no display is an error to act on, not a crash; a real window has the asked-for size and context.
#include "platform/backends/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform::Sdl {
namespace {

class SavedEnv {
 public:
  explicit SavedEnv(const char* name) : _name(name) {
    if (const char* v = std::getenv(name)) _value = v;
  }
  ~SavedEnv() {
    if (_value)
      setenv(_name, _value->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _value;
};

TEST(SdlWindowTest, NoDisplayComesBackAsAnError) {
  SavedEnv display("DISPLAY");
  SavedEnv wayland("WAYLAND_DISPLAY");
  SavedEnv driver("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  WindowOptions options;
  options.hidden = true;
  const SdlWindow::OpenResult result = SdlWindow::Open(options);
  EXPECT_EQ(result.window, nullptr);
  EXPECT_EQ(result.error, WindowError::NoDisplay);
  EXPECT_FALSE(result.message.empty());
}

TEST(SdlWindowTest, OpensAPortraitEsOrCoreContextWithStencil) {
  SavedEnv driver("SDL_VIDEODRIVER");
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::vector<std::string> lines;
  WindowOptions options;
  options.hidden = true;
  const SdlWindow::OpenResult result = SdlWindow::Open(options, [&](std::string_view l) { lines.emplace_back(l); });
  ASSERT_NE(result.window, nullptr) << result.message;
  const SdlWindow& window = *result.window;
  EXPECT_EQ(window.WindowSize(), glm::ivec2(720, 1280));
  // High-DPI screens give more drawable pixels than window points, never fewer, and in proportion.
  const glm::ivec2 drawable = window.DrawableSize();
  EXPECT_GE(drawable.x, 720);
  EXPECT_EQ(drawable.x * 1280, drawable.y * 720);
  EXPECT_NE(window.ContextDescription().find(window.Gl().IsEs() ? "OpenGL ES 3" : "3."), std::string::npos)
      << window.ContextDescription();
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  EXPECT_GE(stencil, 8);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("window:"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Sdl
