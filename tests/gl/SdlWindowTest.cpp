// The window: no display is an error to act on, not a crash; a real window has the asked-for size and context.
#include "platform/backends/sdl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include "tests/gl/ScopedEnv.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform::Sdl {
namespace {

using Testing::ScopedEnv;

// The video driver a test window opens on: the display's where there is one, else SDL's offscreen one.
const char* DriverForAWindow() {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  return hasDisplay ? std::getenv("SDL_VIDEODRIVER") : "offscreen";
}

TEST(SdlWindowTest, NoDisplayComesBackAsAnError) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  WindowOptions options;
  options.hidden = true;
  const SdlWindow::OpenResult result = SdlWindow::Open(options);
  EXPECT_EQ(result.window, nullptr);
  EXPECT_EQ(result.error, WindowError::NoDisplay);
  EXPECT_FALSE(result.message.empty());
}

// A software renderer draws its scene offscreen, so its window is made without depth or stencil.
TEST(SdlWindowTest, OpensAPortraitEsOrCoreContextWithStencilWhereTheSceneIsDrawn) {
  ScopedEnv driver("SDL_VIDEODRIVER", DriverForAWindow());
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
  if (!SdlWindow::ExpectSoftwareRenderer()) {
    EXPECT_GE(stencil, 8);
  }
  EXPECT_EQ(window.HasDepthStencil(), !SdlWindow::ExpectSoftwareRenderer());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("window:"), std::string::npos);
}

TEST(SdlWindowTest, SoftwareRenderersAreKnownByName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Google SwiftShader", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false}, Case{"", false}})
    EXPECT_EQ(SdlWindow::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

// Multisampling on a CPU rasteriser doubles the frame, so it is dropped there unless asked to stay.
TEST(SdlWindowTest, SoftwareRendererLeavesMultisamplingOff) {
  ScopedEnv driver("SDL_VIDEODRIVER", DriverForAWindow());
  for (bool keep : {false, true}) {
    WindowOptions options;
    options.hidden = true;
    options.msaaSamples = 4;
    options.softwareMsaa = keep;
    const SdlWindow::OpenResult result = SdlWindow::Open(options);
    ASSERT_NE(result.window, nullptr) << result.message;
    const SdlWindow& window = *result.window;
    const bool software =
        SdlWindow::IsSoftwareRenderer(reinterpret_cast<const char*>(window.Gl().GetString(GL_RENDERER)));
    EXPECT_EQ(window.SoftwareRenderer(), software);
    if (software) {
      EXPECT_EQ(window.MsaaSamples() > 1, keep) << window.ContextDescription();
    }
  }
}

TEST(SdlWindowTest, DesktopCoreContextRunsTheSameShaders) {
  ScopedEnv driver("SDL_VIDEODRIVER", DriverForAWindow());
  WindowOptions options;
  options.hidden = true;
  options.allowEs = false;
  const SdlWindow::OpenResult result = SdlWindow::Open(options);
  ASSERT_NE(result.window, nullptr) << result.message;
  EXPECT_FALSE(result.window->Gl().IsEs());
  {
    SpriteRegistry sprites;
    GlRenderer renderer(result.window->Gl(), sprites);
    std::string error;
    ASSERT_TRUE(renderer.Initialise(&error)) << error;  // every shader compiles as GLSL 3.30 too
    RenderFrame frame;
    frame.skyTop = frame.skyBottom = {0, 0, 0, 1};
    MeshDraw box;
    box.world[3] = glm::vec4(0.0f, 1.6f, -3.0f, 1.0f);
    box.material.colour = {1, 0, 0, 1};
    frame.meshes.push_back(box);
    UiQuad quad;
    quad.rect = {0, 0, 200, 200};
    quad.colour = {0, 0, 1, 1};
    frame.ui.emplace_back(quad);
    const std::vector<std::uint8_t> pixels = renderer.RenderPixels(frame, {108, 192});
    ASSERT_EQ(pixels.size(), 108u * 192u * 4u);
    const size_t centre = (96u * 108u + 54u) * 4u;
    EXPECT_GT(pixels[centre], 120) << "the lit red box";
    EXPECT_LT(pixels[centre + 2], 60);
    EXPECT_GT(pixels[(5u * 108u + 5u) * 4u + 2], 200) << "the blue UI quad";
  }
}

}  // namespace
}  // namespace Platform::Sdl
