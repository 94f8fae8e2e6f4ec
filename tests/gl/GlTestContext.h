// A hidden window, GL context and renderer shared by the GPU tests of one suite, plus pixel helpers.
#pragma once

#include "platform/backends/sdl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform::Sdl::Testing {

struct Image {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;  // top row first

  glm::vec4 At(int x, int y) const;  // 0..1 per channel
  glm::vec4 At(glm::vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
  // Pixels whose colour differs from `background` by more than `tolerance` in any channel.
  int CountDiffering(glm::vec4 background, float tolerance) const;
};

class GlTestContext {
 public:
  // Chooses SDL's offscreen (EGL) driver when no display is set, so the tests run in plain CI too.
  static void PreferOffscreenWithoutDisplay();
  // Opens the shared window and renderer; a failure message is left in Error() for the test to report.
  static bool Open();
  static void Close();
  static const std::string& Error();
  static GlRenderer& Renderer();
  static const GlFunctions& Gl();
  static SpriteRegistry& Sprites();
  static std::vector<std::string>& Diagnostics();

  static Image Render(const RenderFrame& frame, glm::ivec2 size);

 private:
  static std::unique_ptr<SdlWindow>& Window();
};

float ColourDistance(glm::vec4 a, glm::vec4 b);  // largest per-channel difference, RGB only

}  // namespace Platform::Sdl::Testing
