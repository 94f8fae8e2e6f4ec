// The passenger level's test bench.
#include "tests/screening/PassengerGame.h"

#include "platform/ui/Button.h"
#include "screening/characters/LookupState.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/ScanTarget.h"

namespace ScreeningTests {

// The store is filled before any session exists, because Launch() builds the session on it. Tests
// that need other records write them between this constructor and StartLevel().
PassengerGame::PassengerGame(bool firstLaunch) {
  store.SetInt("081021a", 0);
  store.SetString("_tarvelloData_0614ab",
                  std::string("{\"Sound\":1,\"Vibration\":1,\"FirstLaunch\":") + (firstLaunch ? "1" : "0") + "}");
}

void PassengerGame::Launch() {
  session = std::make_unique<Tarvello::GameSession>(content, store, log, backend, options);
  session->Start();
}

void PassengerGame::StartLevel() {
  Launch();
  // A failed ASSERT returns from this helper only; the calling test runs on with the failure
  // recorded.
  ASSERT_TRUE(StepUntil([&] { return Showing(*Ui().clipboardPanel); })) << "the intro ends with the clipboard";
}

void PassengerGame::CloseClipboard() {
  Step(15);
  Tap(Ui().clipboardPanel->closeButton->GetGameObject());
  // Only the panel's closing is checked here. Waiting for the passenger is left to
  // AwaitInspection().
  ASSERT_FALSE(Showing(*Ui().clipboardPanel));
}

void PassengerGame::AwaitInspection() {
  ASSERT_TRUE(StepUntil([&] { return View().CanPress(*Ui().mainControlsPanel->PassBtn); }))
      << "a passenger reaches the inspection point";
}

// The condition is tested before each frame, so nothing is stepped when it already holds.
bool PassengerGame::StepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Step();
  }
  // Catches a condition that came true in the last permitted frame.
  return done();
}

void PassengerGame::Tap(const Platform::GameObject& button) {
  ASSERT_TRUE(View().CanPress(button)) << button.Name() << " can be pressed";
  const glm::vec2 at = View().CentreOf(button);
  // Press and release go to successive frames: at frame count 100 they are queued for 101 and 102,
  // and the two steps play both.
  backend.Input().PointerDown(NextFrame(), at);
  backend.Input().PointerUp(NextFrame() + 1, at);
  Step(2);
}

void PassengerGame::Drag(const std::vector<glm::vec2>& path, int holdFrames) {
  Tarvello::Bot::BotPointer pointer;
  pointer.Drag(path, holdFrames);
  while (pointer.Busy()) {
    std::vector<Platform::InputEvent> events;
    pointer.Collect(events);
    // Events are queued one frame at a time, since NextFrame() moves on with each step.
    for (const Platform::InputEvent& event : events) backend.Input().Queue(NextFrame(), event);
    Step();
  }
}

void PassengerGame::Judge(bool right) {
  // A right verdict arrests a carrier and passes anyone else; a wrong one does the reverse.
  if (Carrier() == right)
    Arrest();
  else
    Pass();
}

Tarvello::UI::UIController& PassengerGame::Ui() { return *World().FindObjectOfType<Tarvello::UI::UIController>(); }

Tarvello::Bot::BotView PassengerGame::View() {
  return {World(), Project().Resolve<Platform::PointerService>(), Project().Resolve<Platform::EventSystem>()};
}

bool PassengerGame::Carrier() {
  const auto* body = World().FindObjectOfType<Tarvello::Characters::ScanTarget>();
  const auto* set = body ? body->GetGameObject().GetComponentInChildren<Tarvello::CharItemSet>() : nullptr;
  // With no scan target or no item set the answer is false, so Judge(true) would press Pass.
  return set && set->Restricted();
}

Tarvello::Characters::Character* PassengerGame::Passenger() { return Controller().CurrentCharacter().Get(); }

}  // namespace ScreeningTests
