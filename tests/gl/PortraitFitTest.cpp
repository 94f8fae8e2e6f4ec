// The default window's size: the largest 9:16 window inside the display's usable bounds, decorations included.
#include "platform/backends/sdl/PortraitFit.h"

#include <gtest/gtest.h>

namespace {

using Platform::Sdl::PortraitFit;

TEST(PortraitFit, TheLargestPhoneShapedWindowInsideTheUsableBounds) {
  struct Case {
    const char* display;
    glm::ivec2 usable;
    glm::ivec2 decorations;
    glm::ivec2 window;
  };
  const Case cases[] = {
      // A 1080p screen less a 40-point task bar, and a 30-point title bar: the height decides.
      {"1080p, title bar", {1920, 1040}, {2, 32}, {567, 1008}},
      {"1080p, no decorations", {1920, 1080}, {0, 0}, {603, 1072}},
      // Room for exactly 720 x 1280 with the title bar above it.
      {"exact fit", {1000, 1310}, {0, 30}, {720, 1280}},
      {"one point short", {1000, 1309}, {0, 30}, {711, 1264}},
      // A portrait screen: the width decides.
      {"portrait tablet", {800, 1280}, {0, 0}, {720, 1280}},
      {"narrow", {400, 2000}, {10, 40}, {387, 688}},
      // A display that reports nothing sensible still gets a usable window.
      {"nothing usable", {0, 0}, {0, 0}, PortraitFit::Smallest},
  };
  for (const Case& c : cases) {
    const glm::ivec2 window = PortraitFit::Largest(c.usable, c.decorations);
    EXPECT_EQ(window, c.window) << c.display;
    EXPECT_EQ(window.x * 16, window.y * 9) << c.display << ": not 9:16";
    if (window != PortraitFit::Smallest) {
      EXPECT_LE(window.x + c.decorations.x, c.usable.x) << c.display;
      EXPECT_LE(window.y + c.decorations.y, c.usable.y) << c.display;
    }
  }
}

}  // namespace
