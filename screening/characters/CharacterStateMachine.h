// The state machine every character owns: exits the old state, enters the new one, tells subscribers.
#pragma once

#include <memory>

#include "screening/statemachine/IStateMachine.h"

namespace Tarvello::Characters {

class CharacterStateMachine final : public StateMachine::IStateMachine {
 public:
  SubscriptionId SubscribeStateChanged(StateChangedHandler handler) override;
  void UnsubscribeStateChanged(SubscriptionId id) override;
  const std::shared_ptr<StateMachine::IState>& CurrentState() const override { return _currentState; }
  void ChangeState(std::shared_ptr<StateMachine::IState> newState) override;
  void Update() override;

 private:
  StateChangedEvent _stateChanged;
  std::shared_ptr<StateMachine::IState> _currentState;
};

}  // namespace Tarvello::Characters
