// The car rig's arrival and its clips' report.
#include "modes/vehicle/CarController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

namespace {

// The car's clip triggers, opening and shutting each part, by part (None has none).
constexpr std::array<std::string_view, 4> OpenTriggers{"", "OpenTrunk", "OpenDoor", "OpenHood"};
constexpr std::array<std::string_view, 4> CloseTriggers{"", "CloseTrunk", "CloseDoor", "CloseHood"};

}  // namespace

CarController::CarController() {
  OnMessage("OnAnimCompleted", [this] { OnAnimCompleted(); });
}

void CarController::Construct(Platform::Log& log, Platform::Random& random) {
  _log = &log;
  _random = &random;
}

void CarController::Awake() {
  _animator = GetGameObject().GetComponent<Platform::Animator>();
  _lastPosition = GetTransform().Position();
  // The body follows the paint drawn, so the style costs no draw of its own from the seeded generator.
  if (!paints.empty()) Repaint(static_cast<size_t>(_random->Range(0, static_cast<int>(paints.size()))));
  if (!bodies.empty()) ShowBody(_paint % bodies.size());
}

void CarController::PlayIntro() {
  if (!paints.empty()) Repaint((_paint + 1) % paints.size());
  if (!bodies.empty()) ShowBody((_body + 1) % bodies.size());
  StartSequence(IntroAnimation());
}

void CarController::Update() {
  const Platform::Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  // The car's front is its -z: travel along it rolls the wheels forward.
  const float travel = glm::dot(position - _lastPosition, -t.Forward());
  _lastPosition = position;
  if (travel == 0.0f) return;
  _wheelTurn = std::fmod(_wheelTurn - travel / wheelRadius, glm::two_pi<float>());
  const glm::quat spin = glm::angleAxis(_wheelTurn, glm::vec3(1.0f, 0.0f, 0.0f));
  for (const Platform::Ref<Platform::GameObject>& wheel : wheels)
    if (wheel) wheel->GetTransform().SetLocalRotation(spin);
  Open(_open, false);
}

void CarController::Open(Part part, bool state) {
  if (part == Part::None || !_animator) return;
  if (state == (_open == part)) return;
  _animator->SetTrigger(state ? OpenTriggers[static_cast<size_t>(part)] : CloseTriggers[static_cast<size_t>(part)]);
  _open = state ? part : Part::None;
}

void CarController::ShowBody(size_t body) {
  _body = body;
  for (size_t i = 0; i < bodies.size(); ++i)
    if (bodies[i]) bodies[i]->SetActive(i == body);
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
  _lastPosition = IntroStart;  // the jump back to the start of the road is no roll of the wheels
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
