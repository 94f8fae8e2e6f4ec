// Window pixels to canvas reference pixels and back, for portrait, landscape and tall windows.
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using Platform::Canvas;

// Checks conversion between window pixels and canvas reference pixels for one table of windows
// that the three tests share. The scale is the smaller of width / 1080 and height / 1920, and the
// canvas size is the window divided by it. For 1920 x 1080 that is min(1.78, 0.5625) = 0.5625.
struct WindowCase {
  glm::vec2 window;
  float scale;
  glm::vec2 canvasSize;
} const windows[] = {
    {{1080.0f, 1920.0f}, 1.0f, {1080.0f, 1920.0f}},
    {{540.0f, 960.0f}, 0.5f, {1080.0f, 1920.0f}},
    {{1920.0f, 1080.0f}, 0.5625f, {1920.0f / 0.5625f, 1920.0f}},  // wide: the height fits, the canvas widens
    {{1080.0f, 2400.0f}, 1.0f, {1080.0f, 2400.0f}},               // tall: the width fits, the canvas heightens
};

TEST(CanvasTest, TheWholeReferenceLayoutFitsEveryWindow) {
  for (const WindowCase& c : windows) {
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(c.window), c.scale) << c.window.x;
    const glm::vec2 size = Canvas::SizeFor(c.window);
    EXPECT_FLOAT_EQ(size.x, c.canvasSize.x) << c.window.x;
    EXPECT_FLOAT_EQ(size.y, c.canvasSize.y) << c.window.x;
  }
}

TEST(CanvasTest, WindowCornersAreCanvasCornersWithYFlipped) {
  for (const WindowCase& c : windows) {
    // Window y grows downwards and canvas y upwards, so the window's bottom edge, y = c.window.y,
    // must give canvas y 0.
    const glm::vec2 bottomLeft = Canvas::ScreenToReference({0.0f, c.window.y}, c.window);
    const glm::vec2 topRight = Canvas::ScreenToReference({c.window.x, 0.0f}, c.window);
    EXPECT_FLOAT_EQ(bottomLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.0f);
    EXPECT_FLOAT_EQ(topRight.x, c.canvasSize.x);
    EXPECT_FLOAT_EQ(topRight.y, c.canvasSize.y);
  }
}

TEST(CanvasTest, ReferenceToScreenUndoesScreenToReference) {
  // Some pixels lie outside some windows, such as x = 1919 in a window 540 wide, so the
  // conversions must not clamp.
  const glm::vec2 pixels[] = {{0.0f, 0.0f}, {17.0f, 1003.5f}, {539.0f, 959.0f}, {1919.0f, 1.0f}};
  for (const WindowCase& c : windows)
    for (glm::vec2 pixel : pixels) {
      const glm::vec2 back = Canvas::ReferenceToScreen(Canvas::ScreenToReference(pixel, c.window), c.window);
      EXPECT_NEAR(back.x, pixel.x, 1e-3f) << c.window.x;
      EXPECT_NEAR(back.y, pixel.y, 1e-3f) << c.window.x;
    }
}

}  // namespace
