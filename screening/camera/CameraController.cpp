// The camera's drag, reset, flight and zoom sequences.
#include "screening/camera/CameraController.h"

#include <algorithm>
#include <utility>

#include "core/utils/TransformExtensions.h"
#include "platform/render/DrawnBox.h"
#include "platform/scene/World.h"
#include "screening/characters/Character.h"

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvello::Components {

namespace {

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
  const glm::vec3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= maxDistance) return to;
  return from + delta / distance * maxDistance;
}

}  // namespace

CameraController::CameraController() {
  OnMessage(std::string(IntroFinishedMessage), [this] { OnIntroFinished(); });
}

void CameraController::Construct(Services::IInputSource& inputSource, const Settings& settings,
                                 Services::AsyncService& asyncService, SoundController& soundController) {
  _inputSource = &inputSource;
  _settings = &settings;
  _asyncService = &asyncService;
  _soundController = &soundController;
}

void CameraController::Awake() {
  _camera = GetGameObject().GetComponent<Platform::Camera>();
  _animator = GetGameObject().GetComponent<Platform::Animator>();
}

void CameraController::Update() {
  _animator->SetEnabled(!_inputSource->Enabled());
  if (_inputSource->Enabled()) {
    Drag();
  } else if (!_flying) {
    TurnToWatched();
  }
}

// Runs before the animators: a clip that keys the camera's rotation overrides this; the passenger
// camera's clips after the intro key its position only.
void CameraController::TurnToWatched() {
  if (!_restRotation) return;
  Platform::Transform& t = GetTransform();
  const glm::quat goal =
      _watched ? Utils::TransformExtensions::LookRotation(t.Position(), WatchedPoint(), t.Rotation()) : *_restRotation;
  Utils::TransformExtensions::TurnTowards(t, goal, WatchTurnRate, GameTime().deltaTime);
}

glm::vec3 CameraController::WatchedPoint() const {
  glm::vec3 feet = _watched->GetTransform().Position();
  if (_companion) feet = glm::mix(feet, _companion->GetTransform().Position(), CompanionShare);
  return feet + glm::vec3(0.0f, WatchHeight, 0.0f);
}

void CameraController::Drag() {
  const glm::vec2 pointer = _inputSource->InputPosition();
  if (_inputSource->StartDragCamera()) _lastPosition = glm::vec3(pointer, 0.0f);
  if (!_inputSource->DragCamera()) return;

  const glm::vec3 delta(pointer.x - _lastPosition.x, pointer.y - _lastPosition.y, 0.0f - _lastPosition.z);
  if (glm::dot(delta, delta) > 1.0f) _soundController->Vibrate(Platform::HapticKind::SoftImpact);

  // Horizontally the camera moves against the pointer, vertically with it; each axis stays in its box.
  Platform::Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  const glm::vec3 low = _settings->lookupPos + _settings->min;
  const glm::vec3 high = _settings->lookupPos + _settings->max;
  t.SetPosition({std::clamp(position.x - delta.x * Sensitivity, low.x, high.x),
                 std::clamp(position.y + delta.y * Sensitivity, low.y, high.y), position.z});
  _lastPosition = glm::vec3(pointer, 0.0f);
}

void CameraController::OnIntroFinished() {
  _restRotation = GetTransform().Rotation();
  if (IntroFinished.HasSubscribers()) IntroFinished.Raise();
}

void CameraController::ResetToInitialPos() { _asyncService->StartAsync(MoveTo(_settings->lookupPos)); }

void CameraController::FlyThroughPoints(std::vector<Platform::Ref<Characters::ScanTargetItem>> items,
                                        std::function<void()> onDone) {
  _animator->SetEnabled(false);
  _flying = true;
  _asyncService->StartAsync(FlyAnim(std::move(items), std::move(onDone)));
}

void CameraController::SetFov(float fov) { StartSequence(SetFovAnim(fov)); }

float CameraController::EaseInOutCubic(float start, float end, float value) {
  const float v = value * 2.0f;
  const float half = (end - start) * 0.5f;
  if (v < 1.0f) return half * v * v * v + start;
  const float w = v - 2.0f;
  return half * (w * w * w + 2.0f) + start;
}

glm::vec3 CameraController::EaseInOutCubic(const glm::vec3& start, const glm::vec3& end, float t) {
  return {EaseInOutCubic(start.x, end.x, t), EaseInOutCubic(start.y, end.y, t), EaseInOutCubic(start.z, end.z, t)};
}

glm::vec3 CameraController::Viewpoint(const Characters::ScanTargetItem& item) const {
  const glm::vec3 p = item.GetTransform().Position();
  glm::vec3 away = item.GetTransform().Root().Position() - p;
  // An item straight above or below the body's centre has no side away from it: view it from the
  // camera's side instead of flying into it.
  if (glm::length(glm::vec2(away.x, away.z)) < 1e-4f) {
    away = p - GetTransform().Position();
    away.y = 0.0f;
  }
  const glm::vec3 n = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0.0f);
  return {p.x - FlightDistance * n.x, p.y, p.z - FlightDistance * n.z};
}

glm::vec3 CameraController::AboveCharacters(glm::vec3 position) const {
  const glm::vec2 ground(position.x, position.z);
  for (const Characters::Character* character : GetWorld().FindObjectsOfType<Characters::Character>()) {
    const auto box = Platform::DrawnBox::Of(character->GetGameObject());
    if (!box) continue;
    // How far outside the character's footprint the camera is; nearer than the ramp it climbs, so it
    // is over the head by the time it is above the character.
    const glm::vec2 outside =
        glm::max(glm::max(glm::vec2(box->min.x, box->min.z) - ground, ground - glm::vec2(box->max.x, box->max.z)),
                 glm::vec2(0.0f));
    const float away = glm::length(outside);
    if (away >= ClearanceRamp) continue;
    position.y = std::max(position.y, glm::mix(box->max.y + HeadClearance, position.y, away / ClearanceRamp));
  }
  return position;
}

// The sequences below run on the scene's async object, which may outlive this camera: each wait is
// followed by a check that the camera is still there.

Platform::Sequence CameraController::MoveTo(glm::vec3 target) {
  const Platform::Ref<CameraController> self(this);
  Platform::Transform& t = GetTransform();
  while (t.Position() != target) {
    t.SetPosition(MoveTowards(t.Position(), target, GameTime().deltaTime * MovementSpeed));
    co_await Platform::EndOfFrame{};
    if (!self) co_return;
  }
}

Platform::Sequence CameraController::MoveWithLook(glm::vec3 target, glm::vec3 lookTarget) {
  // Each frame covers the eased share of the distance that is left, so the move ends very close to,
  // not exactly at, the target.
  Platform::Transform& t = GetTransform();
  float progress = 0.0f;
  do {
    t.SetPosition(AboveCharacters(EaseInOutCubic(t.Position(), target, progress)));
    t.LookAt(lookTarget);
    co_await Platform::EndOfFrame{};
    progress += GameTime().deltaTime;
  } while (progress <= 1.0f);
}

Platform::Sequence CameraController::FlyAnim(std::vector<Platform::Ref<Characters::ScanTargetItem>> items,
                                             std::function<void()> onDone) {
  const Platform::Ref<CameraController> self(this);
  for (const Platform::Ref<Characters::ScanTargetItem>& item : items) {
    if (!item) continue;  // the body went away during the flight
    const glm::vec3 lookTarget = item->GetTransform().Position();
    co_await StartSequence(MoveWithLook(Viewpoint(*item), lookTarget));
    if (!self) co_return;
  }
  _animator->SetEnabled(true);
  _flying = false;
  if (onDone) onDone();
}

Platform::Sequence CameraController::SetFovAnim(float fov) {
  const float start = _camera->FieldOfView();
  float t = 0.0f;
  while (true) {
    _camera->SetFieldOfView(start + (fov - start) * std::clamp(t, 0.0f, 1.0f));
    co_await Platform::EndOfFrame{};
    t += GameTime().deltaTime * FovSpeed;
    if (t > 1.0f) break;
  }
  _camera->SetFieldOfView(fov);
}

}  // namespace Tarvello::Components
