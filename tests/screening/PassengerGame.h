// A whole game on the real content, played into scene 0 through the pointer: the passenger level's test bench.
#pragma once

#include <functional>
#include <string>

#include "app/GameFixture.h"
#include "core/GameState.h"
#include "devtools/bot/BotPointer.h"
#include "devtools/bot/BotView.h"
#include "platform/scene/GameObject.h"
#include "screening/GameController.h"
#include "screening/characters/Character.h"
#include "ui/UIController.h"

namespace ScreeningTests {

// A store that has been played before (no version wipe, the tutorial seen), unless the test says
// otherwise. Buttons are pressed as a player presses them: a press and a release over their centre.
struct PassengerGame : GameFixture {
  explicit PassengerGame(bool firstLaunch = false);

  // The session starts (scene 0 loads), and the level runs up to the clipboard.
  void StartLevel();
  // The session starts; nothing is awaited.
  void Launch();
  // Closes the clipboard and waits until the first passenger is at the inspection point.
  void CloseClipboard();
  // Waits for the verdict buttons of the next inspection.
  void AwaitInspection();
  // Steps until `done` holds; false when it did not within `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 12000);
  void Tap(const Platform::GameObject& button);
  void Drag(const std::vector<glm::vec2>& path, int holdFrames = 0);
  void Pass() { Tap(*Ui().mainControlsPanel->PassBtn); }
  void Arrest() { Tap(*Ui().mainControlsPanel->ArrrestBtn); }
  // The verdict the current passenger deserves.
  void Judge(bool right);

  Tarvello::UI::UIController& Ui();
  Tarvello::GameController& Controller() { return Scene().Resolve<Tarvello::GameController>(); }
  Tarvello::GameState& State() { return Project().Resolve<Tarvello::GameState>(); }
  Tarvello::Bot::BotView View();
  // The passenger under inspection carries an item of its set's list.
  bool Carrier();
  // The passenger whose routine the controller follows, or none.
  Tarvello::Characters::Character* Passenger();
  template <class State>
  bool PassengerIn() {
    Tarvello::Characters::Character* passenger = Passenger();
    return passenger && dynamic_cast<State*>(passenger->CurrentState().get()) != nullptr;
  }
  bool Showing(const Platform::Component& panel) const { return panel.GetGameObject().ActiveInHierarchy(); }
  double Now() { return World().GetTime().time; }

  Tarvello::GameSession::Options options = Options(data.Path());
  int64_t NextFrame() { return World().GetTime().frameCount + 1; }
};

}  // namespace ScreeningTests
