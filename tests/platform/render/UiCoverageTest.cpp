// Where a UI layer drew: the areas tile the window exactly once, and every pixel a box reaches is covered.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/UiCoverage.h"

namespace {

using Platform::UiCoverage;

struct Box {
  glm::vec2 lo;
  glm::vec2 hi;
};

// For every pixel of the target: how many areas hold it, and whether the one holding it is covered.
struct Tiling {
  std::vector<int> holders;
  std::vector<bool> covered;
};

Tiling TilingOf(const UiCoverage& coverage) {
  const glm::ivec2 size = coverage.Size();
  Tiling tiling{std::vector<int>(static_cast<size_t>(size.x * size.y), 0),
                std::vector<bool>(static_cast<size_t>(size.x * size.y), false)};
  for (const UiCoverage::Area& area : coverage.Areas()) {
    EXPECT_TRUE(area.lo.x < area.hi.x && area.lo.y < area.hi.y) << "an empty area";
    EXPECT_TRUE(area.lo.x >= 0 && area.lo.y >= 0 && area.hi.x <= size.x && area.hi.y <= size.y) << "past the target";
    for (int y = std::max(area.lo.y, 0); y < std::min(area.hi.y, size.y); ++y)
      for (int x = std::max(area.lo.x, 0); x < std::min(area.hi.x, size.x); ++x) {
        ++tiling.holders[static_cast<size_t>(y * size.x + x)];
        tiling.covered[static_cast<size_t>(y * size.x + x)] = area.covered;
      }
  }
  return tiling;
}

TEST(UiCoverageTest, AreasTileTheTargetOnceAndCoverEveryPixelABoxReaches) {
  struct Case {
    const char* what;
    glm::ivec2 size;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {"nothing drawn", {100, 70}, {}},
      {"a box inside one cell", {100, 70}, {{{40.2f, 40.5f}, {50.0f, 50.0f}}}},
      {"a box across cell edges, a window not a whole number of cells", {100, 70}, {{{20.0f, 10.0f}, {70.0f, 33.0f}}}},
      {"boxes past every edge", {100, 70}, {{{-50.0f, -5.0f}, {3.0f, 200.0f}}, {{90.0f, -10.0f}, {400.0f, 1.0f}}}},
      {"a box ending on a cell's first pixel", {96, 96}, {{{0.0f, 0.0f}, {32.0f, 32.0f}}}},
      {"two buttons and a strip, a phone's UI",
       {780, 1688},
       {{{30.5f, 1380.0f}, {380.0f, 1520.0f}},
        {{400.0f, 1380.0f}, {750.0f, 1520.0f}},
        {{0.0f, 0.0f}, {780.0f, 330.0f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiCoverage coverage(c.size);
    for (const Box& box : c.boxes) coverage.Add(box.lo, box.hi);
    const Tiling tiling = TilingOf(coverage);
    for (int y = 0; y < c.size.y; ++y)
      for (int x = 0; x < c.size.x; ++x) {
        const size_t at = static_cast<size_t>(y * c.size.x + x);
        ASSERT_EQ(tiling.holders[at], 1) << "pixel " << x << "," << y;
        // A pixel is drawn on when its centre lies in a box; the rasteriser and the filters reach one more.
        const glm::vec2 centre{x + 0.5f, y + 0.5f};
        for (const Box& box : c.boxes) {
          const bool reached = centre.x >= box.lo.x - 1.0f && centre.x <= box.hi.x + 1.0f &&
                               centre.y >= box.lo.y - 1.0f && centre.y <= box.hi.y + 1.0f;
          if (reached) {
            ASSERT_TRUE(tiling.covered[at]) << "pixel " << x << "," << y << " is reached but left clear";
          }
        }
      }
  }
}

// The stretch draws an area's two triangles each: a UI of a few panels must leave most of the window to
// a handful of areas, and the window's middle clear.
TEST(UiCoverageTest, APhoneUiLeavesTheMiddleToAFewClearAreas) {
  UiCoverage coverage({780, 1688});
  coverage.Add({0.0f, 0.0f}, {780.0f, 330.0f});       // the top strip
  coverage.Add({30.0f, 1380.0f}, {750.0f, 1520.0f});  // the verdict buttons
  coverage.Add({20.0f, 840.0f}, {150.0f, 960.0f});    // a side arrow
  const std::vector<UiCoverage::Area> areas = coverage.Areas();
  EXPECT_LE(areas.size(), 12u);
  int clearPixels = 0;
  for (const UiCoverage::Area& area : areas)
    if (!area.covered) clearPixels += (area.hi.x - area.lo.x) * (area.hi.y - area.lo.y);
  EXPECT_GT(clearPixels, 780 * 1688 / 2);
  const Tiling tiling = TilingOf(coverage);
  EXPECT_FALSE(tiling.covered[static_cast<size_t>(800 * 780 + 390)]) << "the middle of the window";
}

}  // namespace
