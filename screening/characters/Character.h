// A person on the checkpoint floor: walks straight to a point, turns to a heading, runs its own routine.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/scene/Component.h"
#include "screening/GameController.h"
#include "screening/statemachine/IStateMachine.h"

namespace Platform {
class GameObject;
}

namespace Tarvello::Characters {

// Passengers and the officer alike. Each frame it runs its state's step first, then walks, then turns,
// so a state waiting for a walk or a turn to end sees it one frame later.
class Character : public Platform::Component {
 public:
  // (position, heading in degrees, cop, prisoner); served by CharacterFactory.
  using Factory = Platform::PlaceholderFactory<Platform::Ref<Character>, glm::vec3, float, bool, bool>;

  static constexpr float MoveStoppingThreshold = 0.01f;     // world units
  static constexpr float RotationStoppingThreshold = 1.0f;  // degrees
  static constexpr int AnimatorSpeedParameter = Platform::Animator::StringToHash("Speed");
  static constexpr int TurnParameterHash = Platform::Animator::StringToHash("Turn");

  // Raised after the new state's Enter has run.
  StateMachine::IStateMachine::StateChangedEvent StateChanged;
  // Set per template: true for a man.
  bool male = false;

  void Construct(StateMachine::IStateMachine& stateMachine, const GameController::Settings& gameSettings);
  void Update() override;

  bool IsMoving() const { return _isMoving; }
  bool IsTurning() const { return _isTurning; }
  // The animation controller on the character's own object.
  Platform::Animator& Animator() const;
  // The state being executed; none before the first ChangeState.
  const std::shared_ptr<StateMachine::IState>& CurrentState() const;

  // Walks straight to `target`, turning once to face it at the plain rotation speed.
  void MoveTo(const glm::vec3& target);
  // Turns to `angle` degrees over the next frames; no animation parameter changes.
  void Turn(float angle, float speedMultiplier);
  // Faces `angle` degrees at once; a turn under way carries on towards its own goal afterwards.
  void TurnTo(float angle, float speedMultiplier);
  // Rotate buttons: the turning animation does the turning, of the X-ray body too while inspected.
  void RotateLeft(bool state);
  void RotateRight(bool state);
  // Fastens `obj` under every node named `bone`, depth first, so the last such node keeps it.
  void AttachObject(std::string_view bone, Platform::GameObject& obj, const glm::vec3& position,
                    const glm::vec3& rotation, const glm::vec3& scale);
  void EnableShadows(bool state);
  void ChangeState(std::shared_ptr<StateMachine::IState> state);
  // Destroys the character with everything fastened to it.
  void Remove();

 private:
  void Walk(float deltaTime);
  void Rotate(float deltaTime);
  void SetTurn(float value);

  bool _isMoving = false;
  bool _isTurning = false;
  glm::vec3 _target{0.0f};
  float _targetAngle = 0.0f;
  float _rotationSpeedMultiplier = 1.0f;
  Platform::Animator* _animator = nullptr;
  StateMachine::IStateMachine* _stateMachine = nullptr;
  const GameController::Settings* _gameSettings = nullptr;
};

}  // namespace Tarvello::Characters
