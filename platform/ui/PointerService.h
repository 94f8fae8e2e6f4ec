// The pointer as the UI and game code read it: the engine's input state plus the window size.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/input/InputState.h"

namespace Platform {

// The composition root builds one from `engine.Input()` (a reference that stays valid for the
// engine's life, refreshed at the start of every frame) and binds it for injection; the window
// backend reports resizes through SetWindowSize. Nothing here reaches for the engine itself.
class PointerService {
 public:
  PointerService(const InputState& input, glm::vec2 windowSize);

  const InputState& Input() const { return _input; }
  glm::vec2 Position() const { return _input.pointerPosition; }  // window pixels, origin top-left
  bool Pressed() const { return _input.pointerPressed; }
  bool Held() const { return _input.pointerHeld; }
  bool Released() const { return _input.pointerReleased; }

  glm::vec2 WindowSize() const { return _windowSize; }
  // A window reported with no area (minimised) keeps the last real size, so layout never divides by zero.
  void SetWindowSize(glm::vec2 windowSize);
  // The screen's safe area as insets from the window's edges in window pixels: top, right, bottom, left
  // (notches, rounded corners, a home indicator); zero where the backend knows of none.
  glm::vec4 SafeArea() const { return _safeArea; }
  void SetSafeArea(glm::vec4 insets) { _safeArea = glm::max(insets, glm::vec4(0.0f)); }

 private:
  const InputState& _input;
  glm::vec2 _windowSize;
  glm::vec4 _safeArea{0.0f};
};

}  // namespace Platform
