// Which parts of a window-sized UI layer the UI drew on, in cells of a few pixels, so that the rest of the
// window can take the scene alone without reading a layer that is clear there.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Platform {

class UiCoverage {
 public:
  // A software rasteriser's tile: few tiles are then split between a clear and a covered area, and a
  // phone's window is still a few hundred cells.
  static constexpr int CellPixels = 64;

  // A rectangle of whole pixels, y down from the top as window positions are; `hi` is one past the last.
  struct Area {
    glm::ivec2 lo{0};
    glm::ivec2 hi{0};
    bool covered = false;
    friend bool operator==(const Area&, const Area&) = default;
  };

  // Nothing covered yet, over a target of `size` pixels.
  explicit UiCoverage(glm::ivec2 size = glm::ivec2(0));

  glm::ivec2 Size() const { return _size; }
  // Marks every cell a box of window pixels reaches, grown by a pixel each way for the rasteriser's and
  // the filters' reach past a drawn edge. Boxes past the window are clipped to it.
  void Add(glm::vec2 lo, glm::vec2 hi);
  // The whole target in rectangles, each wholly covered or wholly clear: runs of like cells along a row,
  // and rows with the same runs as the row above joined to it. They never overlap.
  std::vector<Area> Areas() const;

 private:
  bool Covered(int column, int row) const { return _covered[static_cast<size_t>(row * _cells.x + column)]; }

  glm::ivec2 _size;
  glm::ivec2 _cells;
  std::vector<bool> _covered;
};

}  // namespace Platform
