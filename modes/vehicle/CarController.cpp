// The car rig's arrival and its clips' report.
#include "modes/vehicle/CarController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

CarController::CarController() {
  OnMessage("OnAnimCompleted", [this] { OnAnimCompleted(); });
}

void CarController::Construct(Platform::Log& log, Platform::Random& random) {
  _log = &log;
  _random = &random;
}

void CarController::Awake() {
  if (!paints.empty()) Repaint(static_cast<size_t>(_random->Range(0, static_cast<int>(paints.size()))));
}

void CarController::PlayIntro() {
  if (!paints.empty()) Repaint((_paint + 1) % paints.size());
  StartSequence(IntroAnimation());
}

void CarController::Repaint(size_t paint) {
  _paint = paint;
  // Each part's own copy of its material, so the shared paint material stays as content made it; the
  // colour changes, the material's opacity stays.
  for (const Platform::Ref<Platform::MeshRenderer>& part : paintedParts) {
    if (!part) continue;
    const std::shared_ptr<Platform::Material> material = part->GetMaterialInstance();
    material->SetColor(glm::vec4(glm::vec3(paints[paint]), material->Color().w));
  }
}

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
