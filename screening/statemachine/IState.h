// One stay of a character in a routine: entered once, executed every frame, exited once.
#pragma once

namespace Tarvello::StateMachine {

// A state object belongs to one character and serves one stay: every transition builds a fresh one.
class IState {
 public:
  virtual ~IState() = default;

  virtual void Enter() = 0;
  virtual void Execute() = 0;
  virtual void Exit() = 0;
};

}  // namespace Tarvello::StateMachine
