// The state machine every character owns.
#include "screening/characters/CharacterStateMachine.h"

#include <cassert>
#include <utility>

namespace Tarvello::Characters {

using StateMachine::IState;

CharacterStateMachine::SubscriptionId CharacterStateMachine::SubscribeStateChanged(StateChangedHandler handler) {
  return _stateChanged.Subscribe(std::move(handler));
}

void CharacterStateMachine::UnsubscribeStateChanged(SubscriptionId id) { _stateChanged.Unsubscribe(id); }

void CharacterStateMachine::ChangeState(std::shared_ptr<IState> newState) {
  assert(newState && "a character was sent into no state");
  if (_currentState) _currentState->Exit();
  _currentState = newState;
  newState->Enter();
  // The local handle, not _currentState: a subscriber may already have moved the character on.
  if (_stateChanged.HasSubscribers()) _stateChanged.Raise(newState);
}

void CharacterStateMachine::Update() {
  if (!_currentState) return;
  // Most states replace themselves from inside Execute; this handle keeps the running one alive
  // until its Execute has returned.
  const std::shared_ptr<IState> running = _currentState;
  running->Execute();
}

}  // namespace Tarvello::Characters
