// The state machine every character owns.
#include "screening/characters/CharacterStateMachine.h"

#include <cassert>

namespace Tarvello::Characters {

using StateMachine::IState;

CharacterStateMachine::SubscriptionId CharacterStateMachine::SubscribeStateChanged(StateChangedHandler handler) {
  const SubscriptionId id = _nextSubscription++;
  _stateChanged.emplace_back(id, std::move(handler));
  return id;
}

void CharacterStateMachine::UnsubscribeStateChanged(SubscriptionId id) {
  std::erase_if(_stateChanged, [id](const auto& entry) { return entry.first == id; });
}

void CharacterStateMachine::ChangeState(std::shared_ptr<IState> newState) {
  assert(newState && "a character was sent into no state");
  if (_currentState) _currentState->Exit();
  _currentState = newState;
  newState->Enter();
  // The local handle, not _currentState: a subscriber may already have moved the character on.
  RaiseStateChanged(newState);
}

void CharacterStateMachine::Update() {
  if (!_currentState) return;
  // Most states replace themselves from inside Execute; this handle keeps the running one alive
  // until its Execute has returned.
  const std::shared_ptr<IState> running = _currentState;
  running->Execute();
}

void CharacterStateMachine::RaiseStateChanged(const std::shared_ptr<IState>& state) {
  if (_stateChanged.empty()) return;
  // A copy, so handlers may subscribe or unsubscribe while being called.
  const auto handlers = _stateChanged;
  for (const auto& [id, handler] : handlers) handler(state);
}

}  // namespace Tarvello::Characters
