// Turns SDL events into the engine's pointer, key and application events, and the window's own commands.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/engine/IBackend.h"
#include "platform/input/InputEvent.h"

namespace Platform::Sdl {

// What the backend itself does with an event, besides what the game sees.
enum class WindowCommand { None, ToggleDeveloperOverlay, ToggleFullscreen, Resized };

// The pointer is the left mouse button or one finger. A touch screen gives one action per touch:
// the first finger down is the pointer until it lifts, other fingers are ignored, and the mouse
// events SDL synthesises from touches are dropped (they would press everything twice).
// Application events: losing focus or being minimised pauses, getting focus back or being restored
// resumes, closing the window quits. A pause with the pointer down lets it go first, so no button
// stays held through the pause.
class SdlEventTranslator {
 public:
  // `windowSize` is the window's size in the units of mouse events (SDL's logical window size):
  // finger positions come normalised and are scaled by it.
  WindowCommand Translate(const SDL_Event& event, glm::vec2 windowSize, std::vector<InputEvent>& input,
                          std::vector<AppEvent>& app);

  bool PointerHeld() const { return _mouseHeld || _finger.has_value(); }

 private:
  void Pause(std::vector<InputEvent>& input, std::vector<AppEvent>& app);
  void Pointer(InputEvent::Kind kind, glm::vec2 at, std::vector<InputEvent>& input);

  bool _mouseHeld = false;
  std::optional<SDL_FingerID> _finger;
  glm::vec2 _lastPointer{0.0f};
};

}  // namespace Platform::Sdl
