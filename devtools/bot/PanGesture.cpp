// Sweep rows and drag paths for the panning cameras.
#include "devtools/bot/PanGesture.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Tarvello::Bot {

// Turns the box a camera may pan in into a finger's path. SweepRows derives the row spacing from
// the lens and has Zigzag lay out the ends, Towards gives one clamped target instead, and Through
// converts either into window points. No state is kept between calls, so a path fits only while
// the camera still stands at the `from` it was planned with.
std::vector<glm::vec2> PanGesture::Zigzag(glm::vec2 low, glm::vec2 high, float spacing) {
  // Height 10 at spacing 4 gives ceil(2.5) + 1 = 4 rows, 3.33 apart. The minimum of two keeps
  // `rows - 1` from being zero for a flat box.
  const int rows = std::max(2, static_cast<int>(std::ceil((high.y - low.y) / spacing)) + 1);
  std::vector<glm::vec2> ends;
  for (int row = 0; row < rows; ++row) {
    const float y = high.y - (high.y - low.y) * static_cast<float>(row) / static_cast<float>(rows - 1);
    const bool rightward = row % 2 == 0;
    ends.push_back({rightward ? low.x : high.x, y});
    ends.push_back({rightward ? high.x : low.x, y});
  }
  return ends;
}

std::vector<glm::vec3> PanGesture::SweepRows(glm::vec3 from, glm::vec3 low, glm::vec3 high, float lensRadius) {
  // A radius of 0.5 gives rows 0.8 apart. The lower limit keeps Zigzag from dividing by zero when
  // the radius is 0.
  const float spacing = std::max(0.01f, 2.0f * lensRadius * (1.0f - RowOverlap));
  std::vector<glm::vec3> targets;
  for (const glm::vec2 end : Zigzag(low, high, spacing)) targets.push_back({end, from.z});
  return targets;
}

glm::vec3 PanGesture::Towards(glm::vec3 from, glm::vec3 shift, glm::vec3 low, glm::vec3 high) {
  return {std::clamp(from.x + shift.x, low.x, high.x), std::clamp(from.y + shift.y, low.y, high.y), from.z};
}

std::vector<glm::vec2> PanGesture::Through(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets,
                                           float sensitivity) {
  std::vector<glm::vec2> offsets{{0.0f, 0.0f}};
  // At sensitivity 0.01, a target 2 units to the right is a finger offset of -200 pixels.
  for (const glm::vec3& target : targets)
    offsets.push_back(-glm::vec2(target.x - from.x, target.y - from.y) / sensitivity);
  glm::vec2 low = offsets.front(), high = offsets.front();
  for (const glm::vec2& offset : offsets) {
    low = glm::min(low, offset);
    high = glm::max(high, offset);
  }
  const glm::vec2 start = view.FreeSpotNear(view.ScreenCentre() - (low + high) * 0.5f, NudgeStep);
  std::vector<glm::vec2> path;
  for (const glm::vec2& offset : offsets) path.push_back(start + offset);
  return path;
}

}  // namespace Tarvello::Bot
