// The player's steps on a vehicle level, as pointer input on the real scene.
#include "tests/modes/vehicle/VehicleGame.h"

#include <functional>

#include "modes/baggage/ItemSet.h"

namespace VehicleTests {

std::string VehicleGame::LoadOnCar() {
  auto* load = Car().GetGameObject().GetComponentInChildren<Tarvello::ItemSet>();
  return load ? load->GetGameObject().Name() : "";
}

void VehicleGame::Click(const Platform::GameObject& object, int heldFrames) {
  const glm::vec2 at = CentreOf(object);
  const int64_t frame = World().GetTime().frameCount;
  backend.Input().PointerDown(frame + 1, at);
  backend.Input().PointerUp(frame + 1 + heldFrames, at);
  Step(heldFrames + 1);
}

bool VehicleGame::Drag(glm::vec2 from, glm::vec2 to, int steps, const std::function<bool()>& stop) {
  const int64_t frame = World().GetTime().frameCount;
  backend.Input().PointerDown(frame + 1, from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    backend.Input().PointerMove(frame + 1 + i,
                                from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Step();
    if (stop && stop()) {
      backend.Input().PointerUp(frame + 2 + i,
                                from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
      return true;
    }
  }
  backend.Input().PointerUp(frame + 2 + steps, to);
  Step();
  return false;
}

void VehicleGame::CloseClipboard() { Click(Ui().clipboardPanel->closeButton->GetGameObject()); }

bool VehicleGame::Inspecting() {
  return Input().Enabled() && Controls().PassBtn->ActiveInHierarchy() && Detector().GetGameObject().ActiveInHierarchy();
}

bool VehicleGame::WaitForInspection() {
  return StepUntil([&] { return Inspecting(); }, 600);
}

void VehicleGame::Move(bool next) {
  Click(next ? *Controls().RotateRightBtn : *Controls().RotateLeftBtn);
  ASSERT_TRUE(WaitForInspection());
}

bool VehicleGame::SweepForRestricted() {
  // Strokes over the open middle of the screen, away from the buttons. The camera follows the finger at
  // every place: first to the top end of one side of the bounds, then rows across, a little lower each time.
  const glm::vec2 size = Platform::HeadlessBackend::WindowPixels;
  const glm::vec2 west{size.x * 0.1f, size.y * 0.42f}, east{size.x * 0.9f, size.y * 0.42f};
  const glm::vec2 high{size.x * 0.5f, size.y * 0.3f}, low{size.x * 0.5f, size.y * 0.6f};
  const auto found = [&] { return Detector().CurrentItem() != nullptr; };
  for (int i = 0; i < 2; ++i) {
    Drag(east, west, 6);
    Drag(low, high, 6);
  }
  for (int row = 0; row < 8; ++row) {
    for (int stroke = 0; stroke < 2; ++stroke)
      if (row % 2 == 0 ? Drag(west, east, 40, found) : Drag(east, west, 40, found)) return true;
    if (Drag(high, high + glm::vec2(0.0f, 115.0f), 6, found)) return true;
  }
  return false;
}

void VehicleGame::Verdict(bool pass) { Click(pass ? *Controls().PassBtn : *Controls().ArrrestBtn); }

bool VehicleGame::WaitForNextCarOrEnd() {
  return StepUntil([&] { return Ended() || Inspecting(); }, 1200);
}

bool VehicleGame::CarIsRestricted() {
  auto* load = Car().GetGameObject().GetComponentInChildren<Tarvello::ItemSet>();
  return load && load->Restricted();
}

void VehicleGame::Judge(bool right) {
  const bool restricted = CarIsRestricted();
  Verdict(right ? !restricted : restricted);
  // The car is still leaving; the next one (or the end) follows once it has gone.
  StepUntil([&] { return !Inspecting(); }, 10);
  ASSERT_TRUE(WaitForNextCarOrEnd());
}

void VehicleGame::PressWhenReady(Platform::GameObject& button) {
  ASSERT_TRUE(StepUntil([&] { return button.GetComponent<Platform::Button>()->CanBePressed(); }, 600));
  // A screen that has just come up settles its buttons on its first frame; a finger comes a moment later.
  Step(3);
  Click(button);
  // The ad fills, shows and closes itself on the frames that follow.
  Step(5);
}

}  // namespace VehicleTests
