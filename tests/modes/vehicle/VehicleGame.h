// A whole game session on a vehicle level, over the real content, played through the pointer as a player would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "core/GameState.h"
#include "core/SceneList.h"
#include "modes/vehicle/CarsLookupController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace VehicleTests {

using Place = Tarvello::CarLookupCameraController::LookupCameraPlace;

constexpr int FramesPerCar = 60 * 60;  // the countdown of a car, at 1/60 s a frame

// Every level slot is a vehicle level unless a test says otherwise; ads fill and close by themselves.
struct VehicleGame : GameFixture {
  explicit VehicleGame(std::vector<int> levelsSequence = {4}) {
    content.GameConfig().gameSettings.levelsSequence = std::move(levelsSequence);
  }

  // Launch (scene 0 routes to scene 2), then the level's first frame; "cars_current" is what an earlier run
  // left (set once the project root has made the store its own).
  void Launch(int carsCurrent = 0) {
    Start();
    State().SetCarsLookupCurrentProgress(carsCurrent);
    ASSERT_TRUE(StepUntil([&] {
      return World().ActiveSceneIndex() == Tarvello::SceneList::VehicleInspection && Clipboard().ActiveInHierarchy();
    }));
  }

  // Runs frames until `done` holds, at most `limit` frames; false when it never did.
  template <class Done>
  bool StepUntil(Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  double Now() { return World().GetTime().time; }

  // The scene's objects, found afresh: every level start is a new scene load.
  Tarvello::CarsLookupController& Level() { return *World().FindObjectOfType<Tarvello::CarsLookupController>(true); }
  Tarvello::UI::UIController& Ui() { return *Level().uiController; }
  Tarvello::UI::MainControlsPanel& Controls() { return *Level().mainControlsPanel; }
  Tarvello::CarLookupCameraController& Camera() { return *Level().cameraController; }
  Tarvello::CarController& Car() { return *Level().carController; }
  Tarvello::Characters::Detector& Detector() { return Scene().Resolve<Tarvello::Characters::Detector>(); }
  Tarvello::Services::IInputSource& Input() { return Scene().Resolve<Tarvello::Services::IInputSource>(); }
  Tarvello::GameState& State() { return Project().Resolve<Tarvello::GameState>(); }
  Platform::GameObject& Clipboard() { return Ui().clipboardPanel->GetGameObject(); }
  Platform::GameObject& FailScreen() { return Ui().failPanel->GetGameObject(); }
  Platform::GameObject& WinScreen() { return Ui().winPanel->GetGameObject(); }
  std::string FailMessage() { return Ui().failPanel->messageLabel->GetText(); }
  // The load on the car now, by its catalogue name ("CarLoad3"), or "" before the first car's.
  std::string LoadOnCar();
  int CarsCurrent() { return State().CarsLookupCurrentProgress(); }
  int CarsStart() { return State().CarsLookupProgress(); }

  // --- The pointer, in window pixels.
  glm::vec2 CentreOf(const Platform::GameObject& object) {
    const glm::vec2 centre = object.GetComponent<Platform::RectTransform>()->WorldRect().Center();
    return Platform::Canvas::ReferenceToScreen(centre, Platform::HeadlessBackend::WindowPixels);
  }
  // Down on the object's centre, held `heldFrames` frames, up again.
  void Click(const Platform::GameObject& object, int heldFrames = 1);
  // Down at `from`, moved to `to` over `steps` frames, up again; it lets go early once `stop` holds (true then).
  bool Drag(glm::vec2 from, glm::vec2 to, int steps, const std::function<bool()>& stop = {});

  // --- The player's steps.
  void CloseClipboard();
  // Until the camera rests at a place with the controls up (after the intro or a move).
  bool WaitForInspection();
  bool Inspecting();
  void Move(bool next);  // the right (next) or left arrow, then the arrival
  // Pans over the place in rows until the detector rests on a restricted item; false when none was found.
  bool SweepForRestricted();
  void Verdict(bool pass);
  // Until the next car is under inspection, or the level has ended.
  bool WaitForNextCarOrEnd();
  bool Ended() { return FailScreen().ActiveInHierarchy() || WinScreen().ActiveInHierarchy(); }
  // A right or wrong verdict on the car now, from what its load is.
  bool CarIsRestricted();
  // Inspects and judges the current car rightly (or wrongly), then waits for what follows.
  void Judge(bool right);
  // Presses the fail screen's reward or restart buttons; the ads fill and close by themselves.
  void PressAddTime() { PressWhenReady(Ui().failPanel->_addTimeButton->GetGameObject()); }
  void PressSkip() { PressWhenReady(Ui().failPanel->_skipButton->GetGameObject()); }
  void PressRestart() { PressWhenReady(Ui().failPanel->restartButton->GetGameObject()); }
  void PressNextLevel() { PressWhenReady(*Ui().winPanel->nextLevelButton); }
  void PressWhenReady(Platform::GameObject& button);

  // Times-out the current car: waits until its countdown has run out.
  void WaitForTimeOut() {
    ASSERT_TRUE(StepUntil([&] { return FailScreen().ActiveInHierarchy(); }, 9000));
  }
};

}  // namespace VehicleTests
