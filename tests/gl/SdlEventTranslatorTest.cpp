// SDL events to pointer, key and application events: one action per touch, no doubled presses, pauses that let go.
#include "platform/backends/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform::Sdl {
namespace {

// Hand-built SDL events go through a translator one by one, and what comes out is flattened to
// short text lines that each test compares with an expected list. The small builders fill only the
// event fields a case needs; nothing is posted to SDL's own queue. Translate keeps one translator
// for a whole list, so a press made by one event shapes how later ones are read, while the next
// list starts clean. Window commands are collected separately, since they are returned rather than
// appended as events.
constexpr glm::vec2 WindowSize{720.0f, 1280.0f};
constexpr SDL_FingerID First = 11;
constexpr SDL_FingerID Second = 12;

// SDL_Event is a union, so motion and button events must each fill their own member. The button
// argument has no effect on a motion event, and SDL_TOUCH_MOUSEID as `which` marks a mouse event
// that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Finger positions are fractions of the window, not pixels: 0.25, 0.75 in a 720 x 1280 window is
// expected back as 180,960.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// Each translated event as text: "down 360,640", "move ...", "up ...", "key 2", "pause", "resume", "quit".
std::vector<std::string> Translate(const std::vector<SDL_Event>& events,
                                   std::vector<WindowCommand>* commands = nullptr) {
  SdlEventTranslator translator;
  std::vector<std::string> out;
  for (const SDL_Event& event : events) {
    // Fresh vectors for each event keep earlier output from being printed twice.
    std::vector<InputEvent> input;
    std::vector<AppEvent> app;
    const WindowCommand command = translator.Translate(event, WindowSize, input, app);
    // One command is stored per event, None included, so the list lines up with the events by
    // index.
    if (commands) commands->push_back(command);
    for (const InputEvent& i : input) {
      // Indexed by the numeric value of InputEvent::Kind, so the order here must match that enum.
      static const char* kinds[] = {"down", "move", "up", "key"};
      const auto at =
          std::to_string(static_cast<int>(i.position.x)) + "," + std::to_string(static_cast<int>(i.position.y));
      out.push_back(std::string(kinds[static_cast<int>(i.kind)]) + " " +
                    (i.kind == InputEvent::Kind::KeyDown ? std::to_string(static_cast<int>(i.key)) : at));
    }
    // Application lines follow the same event's input lines, whichever vector was filled first.
    for (AppEvent a : app) out.push_back(a == AppEvent::Pause ? "pause" : a == AppEvent::Resume ? "resume" : "quit");
  }
  return out;
}

using Lines = std::vector<std::string>;

// In the second-finger case, finger 12 gives nothing while 11 holds the press, even when it lifts.
// Once 11 is up, 12's new press counts: 0.1 of 720 and of 1280 gives "down 72,128".
TEST(SdlEventTranslatorTest, PointerPathsGiveOneActionPerTouch) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    Lines expected;
  } cases[] = {
      {"a click",
       {Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Mouse(SDL_MOUSEMOTION, 110, 210), Mouse(SDL_MOUSEBUTTONUP, 120, 220)},
       {"down 100,200", "move 110,210", "up 120,220"}},
      {"a touch with the mouse events SDL makes from it",
       {Finger(SDL_FINGERDOWN, First, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 360, 640, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERMOTION, First, 0.25f, 0.5f), Mouse(SDL_MOUSEMOTION, 180, 640, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, First, 0.25f, 0.75f), Mouse(SDL_MOUSEBUTTONUP, 180, 960, SDL_TOUCH_MOUSEID)},
       {"down 360,640", "move 180,640", "up 180,960"}},
      {"a second finger while the first is down",
       {Finger(SDL_FINGERDOWN, First, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, Second, 0.1f, 0.1f),
        Finger(SDL_FINGERMOTION, Second, 0.2f, 0.2f), Finger(SDL_FINGERUP, Second, 0.2f, 0.2f),
        Finger(SDL_FINGERUP, First, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, Second, 0.1f, 0.1f)},
       {"down 360,640", "up 360,640", "down 72,128"}},
      {"other mouse buttons and a second press",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONDOWN, 20, 20),
        Mouse(SDL_MOUSEBUTTONDOWN, 30, 30), Mouse(SDL_MOUSEBUTTONUP, 40, 40, 0, SDL_BUTTON_RIGHT),
        Mouse(SDL_MOUSEBUTTONUP, 50, 50)},
       {"down 20,20", "up 50,50"}},
      {"the mouse while a finger is down",
       {Finger(SDL_FINGERDOWN, First, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 20, 20), Mouse(SDL_MOUSEMOTION, 25, 25),
        Finger(SDL_FINGERUP, First, 0.5f, 0.5f)},
       {"down 360,640", "up 360,640"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.events), c.expected) << c.what;
}

// A focus event carries no pointer position, so "up 5,6" has to come from what the translator
// remembers of the press. The real button release that follows must then add no second "up".
TEST(SdlEventTranslatorTest, WindowEventsPauseResumeAndQuit) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    Lines expected;
  } cases[] = {
      {"focus lost while pressing lets go first",
       {Mouse(SDL_MOUSEBUTTONDOWN, 5, 6), Window(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEBUTTONUP, 5, 6),
        Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"down 5,6", "up 5,6", "pause", "resume"}},
      {"minimised and restored",
       {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
       {"pause", "resume"}},
      {"the window closed", {Window(SDL_WINDOWEVENT_CLOSE)}, {"quit"}},
      {"the application asked to quit",
       {[] {
         SDL_Event e{};
         e.type = SDL_QUIT;
         return e;
       }()},
       {"quit"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.events), c.expected) << c.what;
}

TEST(SdlEventTranslatorTest, KeysReachTheGameAndTheWindowTakesItsOwn) {
  std::vector<WindowCommand> commands;
  const Lines lines = Translate({KeyDown(SDLK_s), KeyDown(SDLK_s, 1), KeyDown(SDLK_F1), KeyDown(SDLK_F11),
                                 KeyDown(SDLK_q), Window(SDL_WINDOWEVENT_SIZE_CHANGED)},
                                &commands);
  // Six events give three lines: the repeated S, Q and the resize leave none.
  EXPECT_EQ(lines, (Lines{"key " + std::to_string(static_cast<int>(Key::S)),
                          "key " + std::to_string(static_cast<int>(Key::F1)),
                          "key " + std::to_string(static_cast<int>(Key::F11))}))
      << "a held key's repeats and keys the game does not know are dropped";
  // F1 and F11 appear in both lists, as a key and as a window command, while the resize gives only
  // a command.
  EXPECT_EQ(commands,
            (std::vector<WindowCommand>{WindowCommand::None, WindowCommand::None, WindowCommand::ToggleDeveloperOverlay,
                                        WindowCommand::ToggleFullscreen, WindowCommand::None, WindowCommand::Resized}));
}

}  // namespace
}  // namespace Platform::Sdl
