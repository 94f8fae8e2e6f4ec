// Drags that pan an inspection camera which travels against the pointer: where to go, and the finger's path there.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "devtools/bot/BotView.h"

namespace Tarvello::Bot {

// For the cameras whose position moves by -sensitivity world units per window pixel on x and y (window y
// runs downwards): the passenger camera and the baggage camera.
class PanGesture {
 public:
  // Sweep rows overlap by this share of the lens, so nothing falls between two rows.
  static constexpr float RowOverlap = 0.2f;
  // Window pixels a drag moves up or down when its press would land on a control.
  static constexpr float NudgeStep = 120.0f;

  // The ends of rows across the rectangle [low, high], top (high y) to bottom, each row the other way
  // (the first from low x to high x); rows at most `spacing` apart, and at least two.
  static std::vector<glm::vec2> Zigzag(glm::vec2 low, glm::vec2 high, float spacing);
  // Camera positions that carry a lens of `lensRadius` row by row across the box [low, high] (x and y),
  // top to bottom, each row the other way; z stays at `from`'s.
  static std::vector<glm::vec3> SweepRows(glm::vec3 from, glm::vec3 low, glm::vec3 high, float lensRadius);
  // The camera position that carries whatever rides in front of it by `shift` (x and y), kept inside the
  // box [low, high]; z stays at `from`'s.
  static glm::vec3 Towards(glm::vec3 from, glm::vec3 shift, glm::vec3 low, glm::vec3 high);
  // The finger's path that moves the camera from `from` through `targets`, centred on the screen and
  // moved up or down a little when the press would land on a control.
  static std::vector<glm::vec2> Through(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets,
                                        float sensitivity);
};

}  // namespace Tarvello::Bot
