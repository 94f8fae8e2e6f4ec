// A person on the checkpoint floor: walking, turning, animation parameters, fastened objects.
#include "screening/characters/Character.h"

#include <cassert>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/utils/TransformExtensions.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "screening/characters/LookupState.h"
#include "screening/scan/ScanTarget.h"

namespace Tarvello::Characters {

namespace {

// Moves a character in per-frame steps. MoveTo and Turn only store a goal and raise a flag; Update
// then advances the walk and the turn until each is within its threshold and drops its flag, which
// waiting states poll. Decisions about what to do next belong to the state machine handed over by
// Construct, which has to run before the first walk, turn or state change.
glm::quat Heading(float degrees) { return Platform::Transform::FromEuler({0.0f, degrees, 0.0f}); }

// Yaw of the rotation that looks along `direction`, in [0, 360). A zero direction looks nowhere in
// particular: the identity rotation, heading 0.
float HeadingOf(const glm::vec3& direction) {
  if (glm::length(direction) <= 1e-5f) return 0.0f;
  // x comes first, so the angle is measured from +z towards +x: (1, 0, 0) gives 90, and (-1, 0, 0)
  // gives -90, which becomes 270 below.
  float degrees = glm::degrees(std::atan2(direction.x, direction.z));
  if (degrees < 0.0f) degrees += 360.0f;
  // A tiny negative angle such as -0.000001 plus 360 rounds to exactly 360 in float; it is folded
  // to 0 to keep the range half open.
  return degrees >= 360.0f ? 0.0f : degrees;
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
  const glm::vec3 delta = to - from;
  const float distance = glm::length(delta);
  // With 0.05 left and a step of 0.08 the result is the target itself, so a walk cannot overshoot
  // and swing back.
  if (distance <= maxDistance || distance == 0.0f) return to;
  return from + delta / distance * maxDistance;
}

// Angle between two rotations in degrees; rotations this close to equal count as the same.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float dot = glm::dot(a, b);
  // The dot product is the cosine of half the angle, so this cut-off treats anything below roughly
  // 0.16 degrees as equal.
  if (dot > 0.999999f) return 0.0f;
  // The absolute value is needed because q and -q are the same rotation; the cap at 1 keeps
  // rounding errors from making acos return NaN.
  return glm::degrees(2.0f * std::acos(std::min(std::abs(dot), 1.0f)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Also guards the division below.
  if (angle == 0.0f) return to;
  // The fraction of the way to go: 90 degrees apart with 9 allowed gives 0.1, and a step larger
  // than the angle is capped at the goal.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace

void Character::Construct(StateMachine::IStateMachine& stateMachine, const GameController::Settings& gameSettings) {
  _stateMachine = &stateMachine;
  _gameSettings = &gameSettings;
  _animator = GetGameObject().GetComponent<Platform::Animator>();
  // A weak handle: the machine belongs to the scene's container, which may outlive this character or
  // be torn down before it.
  _stateMachine->SubscribeStateChanged(
      [self = Platform::Ref<Character>(this)](const std::shared_ptr<StateMachine::IState>& state) {
        if (self && self->StateChanged.HasSubscribers()) self->StateChanged.Raise(state);
      });
}

Platform::Animator& Character::Animator() const {
  assert(_animator && "a character template carries no Animator on its root");
  return *_animator;
}

const std::shared_ptr<StateMachine::IState>& Character::CurrentState() const {
  // The function returns a reference, so the empty handle must outlive the call.
  static const std::shared_ptr<StateMachine::IState> none;
  return _stateMachine ? _stateMachine->CurrentState() : none;
}

void Character::Update() {
  // A state may call MoveTo or Turn in here; that movement then takes its first step in this same
  // frame.
  if (_stateMachine) _stateMachine->Update();
  assert((_gameSettings || (!_isMoving && !_isTurning)) && "a character walks or turns before the container built it");
  const float deltaTime = GameTime().deltaTime;
  if (_isMoving) Walk(deltaTime);
  if (_isTurning) Rotate(deltaTime);
}

void Character::Walk(float deltaTime) {
  Platform::Transform& transform = GetTransform();
  const glm::vec3 position =
      MoveTowards(transform.Position(), _target, _gameSettings->characterMovingSpeed * deltaTime);
  transform.SetPosition(position);
  // The position is not snapped: the walk may end up to the threshold short of the target.
  if (glm::distance(position, _target) <= MoveStoppingThreshold) {
    _isMoving = false;
    Animator().SetFloat(AnimatorSpeedParameter, 0.0f);
  }
}

void Character::Rotate(float deltaTime) {
  Platform::Transform& transform = GetTransform();
  const glm::quat goal = Heading(_targetAngle);
  // Degrees for this frame: a speed of 90 with multiplier 5 and a 0.02 s frame gives 9.
  const float step = _gameSettings->characterRotationSpeed * _rotationSpeedMultiplier * deltaTime;
  const glm::quat rotation = RotateTowards(transform.Rotation(), goal, step);
  transform.SetRotation(rotation);
  if (AngleBetween(rotation, goal) <= RotationStoppingThreshold) {
    _isTurning = false;
    Animator().SetFloat(TurnParameterHash, 0.0f);
  }
}

void Character::MoveTo(const glm::vec3& target) {
  _target = target;
  Animator().SetFloat(AnimatorSpeedParameter, 1.0f);
  _isMoving = true;
  // Aimed once: the walk is a straight line and never re-aims.
  _targetAngle = HeadingOf(target - GetTransform().Position());
  // Drops a multiplier left by an earlier Turn, which would otherwise speed up this one.
  _rotationSpeedMultiplier = 1.0f;
  _isTurning = true;
}

// Shares _targetAngle with MoveTo, so the later call wins: a Turn during a walk changes the facing
// but not the path.
void Character::Turn(float angle, float speedMultiplier) {
  _targetAngle = angle;
  _rotationSpeedMultiplier = speedMultiplier;
  _isTurning = true;
}

void Character::TurnTo(float angle, float /*speedMultiplier*/) { GetTransform().SetRotation(Heading(angle)); }

void Character::RotateLeft(bool state) { SetTurn(state ? 1.0f : 0.0f); }

void Character::RotateRight(bool state) { SetTurn(state ? -1.0f : 0.0f); }

void Character::SetTurn(float value) {
  Animator().SetFloat(TurnParameterHash, value);
  // While inspected, the X-ray body stands where the passenger stands and must turn with it.
  if (const auto* lookup = dynamic_cast<const LookupState*>(CurrentState().get()))
    if (const Platform::Ref<ScanTarget>& body = lookup->ScanTarget())
      body->Animator().SetFloat(TurnParameterHash, value);
}

void Character::AttachObject(std::string_view bone, Platform::GameObject& obj, const glm::vec3& position,
                             const glm::vec3& rotation, const glm::vec3& scale) {
  Utils::TransformExtensions::WalkTrnasformTree(GetTransform(), [&](Platform::Transform& node) {
    if (node.GetGameObject().Name() != bone) return;
    Platform::Transform& attached = obj.GetTransform();
    // Parenting comes first so that the values below are applied relative to the bone. If no node
    // matches, obj is left as it was.
    attached.SetParent(&node);
    attached.SetLocalPosition(position);
    attached.SetLocalEulerAngles(rotation);
    attached.SetLocalScale(scale);
  });
}

void Character::EnableShadows(bool state) {
  for (Platform::SkinnedMeshRenderer* renderer :
       GetGameObject().GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true)) {
    renderer->SetReceiveShadows(state);
    renderer->SetCastShadows(state);
  }
}

void Character::ChangeState(std::shared_ptr<StateMachine::IState> state) {
  assert(_stateMachine && "a character was given a state before the container built it");
  _stateMachine->ChangeState(std::move(state));
}

void Character::Remove() { GetWorld().Destroy(GetGameObject()); }

}  // namespace Tarvello::Characters
