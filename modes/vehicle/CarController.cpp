// The car rig's arrival and its clips' report.
#include "modes/vehicle/CarController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

CarController::CarController() { OnMessage("OnAnimCompleted", [this] { OnAnimCompleted(); }); }

void CarController::OnAnimCompleted() { _log->Info("vehicle", "Anim completed."); }

Platform::Sequence CarController::IntroAnimation() {
  Platform::Transform& t = GetTransform();
  t.SetPosition(IntroStart);
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  float progress = 0.0f;
  while (progress <= 1.0f) {
    t.SetPosition(IntroStart + (glm::vec3(0.0f) - IntroStart) * std::clamp(progress, 0.0f, 1.0f));
    co_await Platform::EndOfFrame{};
    progress += IntroSpeed * GameTime().deltaTime;
  }
  // The steps overshoot the end a little; the car stops exactly on the spot.
  t.SetPosition(glm::vec3(0.0f));
}

}  // namespace Tarvello
