// Base of the routines that fire one animation trigger and hand over once a fixed time has passed.
#pragma once

#include "platform/engine/Time.h"
#include "screening/GameController.h"
#include "screening/characters/Character.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

template <class Next>
class TimedState : public StateMachine::IState {
 public:
  void Enter() override {
    _enterTime = Now();
    _character.Animator().SetTrigger(_trigger);
  }
  void Execute() override {
    const double elapsed = Now() - _enterTime;
    WhileWaiting(elapsed);
    if (elapsed >= _delay) _character.ChangeState(_next.Create(_character));
  }
  void Exit() override {}

 protected:
  TimedState(Character& character, const GameController::Settings& gameSettings, typename Next::Factory& next,
             int trigger, double delay)
      : _character(character), _gameSettings(gameSettings), _next(next), _trigger(trigger), _delay(delay) {}
  // Each frame of the wait, before the hand-over test; `elapsed` is game time since Enter.
  virtual void WhileWaiting(double /*elapsed*/) {}
  double Now() const { return _character.GameTime().time; }

  Character& _character;
  const GameController::Settings& _gameSettings;

 private:
  typename Next::Factory& _next;
  int _trigger;
  double _delay;
  double _enterTime = 0.0;
};

}  // namespace Tarvello::Characters
