// The bot's finger: gestures (taps and drags) turned into the pointer events of the frames to come.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace Tarvello::Bot {

// One gesture at a time, one step per frame, in window pixels (origin top-left), exactly as a mouse or a
// finger would report them. A gesture starts on the frame after it is asked for.
class BotPointer {
 public:
  // Pixels a drag moves per frame: a brisk but ordinary swipe.
  static constexpr float DragSpeed = 40.0f;

  bool Busy() const { return !_steps.empty(); }
  // Down, then up one frame later at the same place: a click on whatever is there.
  void Tap(glm::vec2 at);
  // Down at the first point, through the others at DragSpeed, then `holdFrames` still before the lift.
  void Drag(const std::vector<glm::vec2>& path, int holdFrames = 0);
  // Nothing for a few frames (a player's pause).
  void Wait(int frames);

  // This frame's events of the gesture under way.
  void Collect(std::vector<Platform::InputEvent>& out);

 private:
  using Step = std::vector<Platform::InputEvent>;
  void Add(Platform::InputEvent::Kind kind, glm::vec2 at);

  std::deque<Step> _steps;
};

}  // namespace Tarvello::Bot
