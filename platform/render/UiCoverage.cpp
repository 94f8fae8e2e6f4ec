// Which parts of a window-sized UI layer the UI drew on, in cells of a few pixels.
#include "platform/render/UiCoverage.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// Keeps one flag for each 64-pixel cell of the target; Add turns flags on, and Areas turns the
// grid into rectangles that tile the target. Cell counts round up, so a width of 100 gets (100 +
// 63) / 64 = 2 cells, and Areas cuts the second back to end at 100.
UiCoverage::UiCoverage(glm::ivec2 size)
    : _size(glm::max(size, glm::ivec2(0))),
      _cells((_size + CellPixels - 1) / CellPixels),
      _covered(static_cast<size_t>(_cells.x * _cells.y), false) {}

void UiCoverage::Add(glm::vec2 lo, glm::vec2 hi) {
  // Written as a negated test so that NaN corners are turned away too, since any comparison with
  // NaN is false.
  if (_cells.x == 0 || _cells.y == 0 || !(lo.x <= hi.x && lo.y <= hi.y)) return;
  const auto cell = [](float pixel) { return static_cast<int>(std::floor(pixel / static_cast<float>(CellPixels))); };
  // A box from x = 64 to 127 grows to 63..128 and so marks cells 0, 1 and 2. One wholly outside
  // the window leaves last below first, and the loops do nothing.
  const glm::ivec2 first = glm::max(glm::ivec2(cell(lo.x - 1.0f), cell(lo.y - 1.0f)), glm::ivec2(0));
  const glm::ivec2 last = glm::min(glm::ivec2(cell(hi.x + 1.0f), cell(hi.y + 1.0f)), _cells - 1);
  for (int row = first.y; row <= last.y; ++row)
    for (int column = first.x; column <= last.x; ++column)
      _covered[static_cast<size_t>(row * _cells.x + column)] = true;
}

std::vector<UiCoverage::Area> UiCoverage::Areas() const {
  std::vector<Area> areas;
  size_t lastRow = 0;  // where the row above's runs start in `areas`
  for (int row = 0; row < _cells.y; ++row) {
    const int top = row * CellPixels;
    const int bottom = std::min(top + CellPixels, _size.y);
    std::vector<Area> runs;
    for (int column = 0; column < _cells.x;) {
      const bool covered = Covered(column, row);
      const int start = column;
      while (column < _cells.x && Covered(column, row) == covered) ++column;
      runs.push_back({{start * CellPixels, top}, {std::min(column * CellPixels, _size.x), bottom}, covered});
    }
    // Only the x extents and the flag are compared, because the y extents differ between rows.
    const bool likeAbove = row > 0 && areas.size() - lastRow == runs.size() &&
                           std::equal(runs.begin(), runs.end(), areas.begin() + static_cast<std::ptrdiff_t>(lastRow),
                                      [](const Area& a, const Area& b) {
                                        return a.lo.x == b.lo.x && a.hi.x == b.hi.x && a.covered == b.covered;
                                      });
    if (likeAbove) {
      // lastRow stays put here, so the next row is compared with these same stretched runs.
      for (auto it = areas.begin() + static_cast<std::ptrdiff_t>(lastRow); it != areas.end(); ++it) it->hi.y = bottom;
      continue;
    }
    lastRow = areas.size();
    areas.insert(areas.end(), runs.begin(), runs.end());
  }
  return areas;
}

}  // namespace Platform
