// Turns SDL events into the engine's pointer, key and application events, and the window's own commands.
#include "platform/backends/sdl/SdlEventTranslator.h"

namespace Platform::Sdl {

namespace {

// Reduces mouse, touch, key and window events to one pointer, a few keys and application events,
// appended to the caller's lists, with at most one window command returned per event. Translate
// does the dispatch; a held mouse button and a tracked finger shut each other out, so presses and
// releases stay paired. The last pointer position is shared: key events carry it, and a pause
// releases the pointer there.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_F1:
      return Key::F1;
    case SDLK_F11:
      return Key::F11;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    default:
      return std::nullopt;
  }
}

WindowCommand CommandOf(Key key) {
  if (key == Key::F1) return WindowCommand::ToggleDeveloperOverlay;
  if (key == Key::F11) return WindowCommand::ToggleFullscreen;
  return WindowCommand::None;
}

}  // namespace

void SdlEventTranslator::Pointer(InputEvent::Kind kind, glm::vec2 at, std::vector<InputEvent>& input) {
  _lastPointer = at;
  input.push_back({kind, at});
}

// The release is queued before the held state is cleared, since afterwards nothing would show that
// one is owed. The real button or finger release, if it still arrives, is then dropped as
// unmatched.
void SdlEventTranslator::Pause(std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
  if (PointerHeld()) Pointer(InputEvent::Kind::PointerUp, _lastPointer, input);
  _mouseHeld = false;
  _finger.reset();
  app.push_back(AppEvent::Pause);
}

WindowCommand SdlEventTranslator::Translate(const SDL_Event& event, glm::vec2 windowSize,
                                            std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // Drops a second press, a release whose press was not taken, and mouse buttons while a
      // finger owns the pointer.
      if (down == _mouseHeld || _finger) break;
      _mouseHeld = down;
      Pointer(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, input);
      break;
    }
    case SDL_MOUSEMOTION:
      // Moves pass with no button held, so the last position also follows a hovering mouse.
      if (event.motion.which == SDL_TOUCH_MOUSEID || _finger) break;
      Pointer(InputEvent::Kind::PointerMove, {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
              input);
      break;
    case SDL_FINGERDOWN:
      // The first finger keeps the pointer until it lifts; further fingers are ignored.
      if (_finger || _mouseHeld) break;
      _finger = event.tfinger.fingerId;
      // SDL gives touches as fractions of the window: (0.5, 0.25) in 450x800 becomes (225, 200).
      Pointer(InputEvent::Kind::PointerDown, glm::vec2(event.tfinger.x, event.tfinger.y) * windowSize, input);
      break;
    case SDL_FINGERMOTION:
      // An empty optional equals no id, so this also drops motion when no finger is tracked.
      if (_finger != event.tfinger.fingerId) break;
      Pointer(InputEvent::Kind::PointerMove, glm::vec2(event.tfinger.x, event.tfinger.y) * windowSize, input);
      break;
    case SDL_FINGERUP:
      if (_finger != event.tfinger.fingerId) break;
      _finger.reset();
      Pointer(InputEvent::Kind::PointerUp, glm::vec2(event.tfinger.x, event.tfinger.y) * windowSize, input);
      break;
    case SDL_KEYDOWN: {
      // A held key repeats its down event, which would flip the overlay or fullscreen back and
      // forth.
      if (event.key.repeat) break;
      // The developer overlay's own keys; the game has no use for them.
      if (event.key.keysym.sym == SDLK_F2) return WindowCommand::CycleShadows;
      if (event.key.keysym.sym == SDLK_F3) return WindowCommand::SaveScreenshot;
      const std::optional<Key> key = KeyOf(event.key.keysym.sym);
      if (!key) break;
      // F1 and F11 reach the input list as well as returning their command.
      input.push_back({InputEvent::Kind::KeyDown, _lastPointer, *key});
      return CommandOf(*key);
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          Pause(input, app);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          app.push_back(AppEvent::Resume);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          app.push_back(AppEvent::Quit);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // SDL sends this event for resizes made by the program as well as by the user.
          return WindowCommand::Resized;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause(input, app);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      app.push_back(AppEvent::Resume);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      app.push_back(AppEvent::Quit);
      break;
    default:
      break;
  }
  return WindowCommand::None;
}

}  // namespace Platform::Sdl
