// The pointer and keyboard as one frame sees them: position in window pixels, pressed / held / released.
#pragma once

#include <bitset>
#include <glm/vec2.hpp>

#include "platform/input/Key.h"

namespace Platform {

struct InputState {
  glm::vec2 pointerPosition{0.0f};                        // window pixels, origin top-left
  bool pointerPressed = false;                            // went down this frame
  bool pointerHeld = false;                               // down now
  bool pointerReleased = false;                           // went up this frame
  std::bitset<static_cast<size_t>(Key::Count)> keysDown;  // went down this frame

  bool KeyDown(Key key) const { return keysDown.test(static_cast<size_t>(key)); }
  // Edges last one frame; the held state and the position carry over.
  void BeginFrame() {
    pointerPressed = false;
    pointerReleased = false;
    keysDown.reset();
  }
};

}  // namespace Platform
