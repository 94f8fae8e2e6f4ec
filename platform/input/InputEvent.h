// One input event as a device or a script reports it.
#pragma once

#include <glm/vec2.hpp>

#include "platform/input/InputState.h"

namespace Platform {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown };
  Kind kind = Kind::PointerMove;
  glm::vec2 position{0.0f};
  Key key = Key::Space;

  // Folds the event into this frame's state. A press and release in one frame both show.
  void ApplyTo(InputState& state) const {
    switch (kind) {
      case Kind::PointerDown:
        state.pointerPosition = position;
        state.pointerPressed = true;
        state.pointerHeld = true;
        break;
      case Kind::PointerMove:
        state.pointerPosition = position;
        break;
      case Kind::PointerUp:
        state.pointerPosition = position;
        state.pointerReleased = true;
        state.pointerHeld = false;
        break;
      case Kind::KeyDown:
        state.keysDown.set(static_cast<size_t>(key));
        break;
    }
  }
};

}  // namespace Platform
