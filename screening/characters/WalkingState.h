// Base of the routines that walk to one point of the level settings and then hand over to the next routine.
#pragma once

#include <glm/glm.hpp>

#include "screening/GameController.h"
#include "screening/characters/Character.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

template <class Next>
class WalkingState : public StateMachine::IState {
 public:
  void Enter() override { _character.MoveTo(_point); }
  // Runs before the character moves in the frame, so the end of the walk is seen one frame after it.
  void Execute() override {
    if (_character.IsMoving()) return;
    OnArrived();
    _character.ChangeState(_next.Create(_character));
  }
  void Exit() override {}

 protected:
  WalkingState(Character& character, const GameController::Settings& gameSettings, typename Next::Factory& next,
               const glm::vec3& point)
      : _gameSettings(gameSettings), _character(character), _next(next), _point(point) {}
  // Last step before the next routine takes over.
  virtual void OnArrived() {}

  const GameController::Settings& _gameSettings;
  Character& _character;

 private:
  typename Next::Factory& _next;
  const glm::vec3& _point;
};

}  // namespace Tarvello::Characters
