// Window <-> reference pixel mapping: exact round trips and the same reference point at any window size.
#include "platform/render/UiScaler.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

// Checks the mapping between window pixels and a 1080 x 1920 reference screen on windows of
// different shapes. The tests build a scaler per window and compare its point mapping with its own
// inverse, with the visible area and with the clip matrix. Together they require one uniform fit:
// the whole reference screen is shown, centred, with spare space on one axis at most. The label of
// a window is printed when a check fails on it.
struct WindowCase {
  glm::vec2 window;
  const char* what;
};

// The square window scales by 1000 / 1920, about 0.52, so the reference screen is 562.5 pixels
// wide with a band of 218.75 on either side. The tall phone scales by 4/3 and has 240 spare pixels
// above and below.
const WindowCase Windows[] = {
    {{720, 1280}, "default portrait"}, {{1080, 1920}, "reference size"}, {{1440, 3040}, "tall phone"},
    {{1000, 1000}, "square desktop"},  {{1920, 1080}, "landscape"},      {{333, 777}, "odd sizes"},
};

TEST(UiScalerTest, RoundTripsAreExactEverywhere) {
  // The last point lies outside the reference screen, so a mapping that clamped to it would fail.
  const glm::vec2 points[] = {{0, 0}, {1080, 1920}, {540, 960}, {17.25f, 1803.5f}, {-40, 2000}};
  for (const WindowCase& w : Windows) {
    const UiScaler scaler(w.window);
    for (glm::vec2 p : points) {
      const glm::vec2 back = scaler.WindowToReference(scaler.ReferenceToWindow(p));
      EXPECT_NEAR(back.x, p.x, 1e-3f) << w.what;
      EXPECT_NEAR(back.y, p.y, 1e-3f) << w.what;
    }
  }
}

TEST(UiScalerTest, SameSpotOnDifferentlySizedWindowsIsTheSameReferencePoint) {
  // The same relative spot on a 720 x 1280 window and a 1080 x 1920 one (same shape).
  const UiScaler small({720, 1280});
  const UiScaler large({1080, 1920});
  // This is (216, 1024), or 0.3 of 720 and 0.8 of 1280. Scaled by 1.5 it gives the (324, 1536)
  // expected below.
  const glm::vec2 a = small.WindowToReference({360.0f * 0.3f * 2.0f, 1280.0f * 0.8f});
  const glm::vec2 b = large.WindowToReference({1080.0f * 0.3f, 1920.0f * 0.8f});
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(b.x, 324.0f, 1e-3f);
  EXPECT_NEAR(b.y, 1536.0f, 1e-3f);
}

TEST(UiScalerTest, WholeReferenceScreenFitsCentredAndSpareSpaceStaysReferenceSpace) {
  for (const WindowCase& w : Windows) {
    const UiScaler scaler(w.window);
    const glm::vec2 topLeft = scaler.ReferenceToWindow({0, 0});
    const glm::vec2 bottomRight = scaler.ReferenceToWindow({1080, 1920});
    EXPECT_GE(topLeft.x, -1e-3f) << w.what;
    EXPECT_GE(topLeft.y, -1e-3f) << w.what;
    EXPECT_LE(bottomRight.x, w.window.x + 1e-3f) << w.what;
    EXPECT_LE(bottomRight.y, w.window.y + 1e-3f) << w.what;
    // One axis is matched exactly, and the band on the other is split evenly.
    const bool matchesWidth = std::abs(bottomRight.x - topLeft.x - w.window.x) < 1e-2f;
    const bool matchesHeight = std::abs(bottomRight.y - topLeft.y - w.window.y) < 1e-2f;
    EXPECT_TRUE(matchesWidth || matchesHeight) << w.what;
    // Equal bands: on the square window the left edge is at 218.75 and the right one at 781.25,
    // which leaves 218.75.
    EXPECT_NEAR(topLeft.x, w.window.x - bottomRight.x, 1e-2f) << w.what;
    EXPECT_NEAR(topLeft.y, w.window.y - bottomRight.y, 1e-2f) << w.what;

    // The visible area is in reference units and includes the bands. The square window shows x
    // from -420 to 1500, so its left edge is negative and its right edge lies beyond 1080.
    const UiRect visible = scaler.VisibleArea();
    EXPECT_LE(visible.x, 1e-3f) << w.what;
    EXPECT_GE(visible.x + visible.width, 1080.0f - 1e-2f) << w.what;
    const glm::vec2 corner = scaler.WindowToReference(w.window);
    EXPECT_NEAR(corner.x, visible.x + visible.width, 1e-2f) << w.what;
    EXPECT_NEAR(corner.y, visible.y + visible.height, 1e-2f) << w.what;
  }
}

TEST(UiScalerTest, ClipMatrixAgreesWithThePointMapping) {
  for (const WindowCase& w : Windows) {
    const UiScaler scaler(w.window);
    const glm::vec2 p{123.0f, 1500.0f};
    const glm::vec4 clip = scaler.ReferenceToClip() * glm::vec4(p, 0.0f, 1.0f);
    // Clip space runs from -1 to 1 with y up while window y runs down, so clip y = 1 must land on
    // window row 0. There is no division by w, which holds as long as the matrix leaves w at 1.
    const glm::vec2 window{(clip.x * 0.5f + 0.5f) * w.window.x, (0.5f - clip.y * 0.5f) * w.window.y};
    const glm::vec2 expected = scaler.ReferenceToWindow(p);
    EXPECT_NEAR(window.x, expected.x, 1e-2f) << w.what;
    EXPECT_NEAR(window.y, expected.y, 1e-2f) << w.what;
  }
}

}  // namespace
}  // namespace Platform
