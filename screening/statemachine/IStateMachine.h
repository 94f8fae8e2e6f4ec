// Runs one state at a time for its owner and tells subscribers about every change.
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::StateMachine {

class IStateMachine {
 public:
  // Handlers receive the state just entered; they may keep it (for example to read what it created).
  using StateChangedEvent = Platform::Event<const std::shared_ptr<IState>&>;
  using StateChangedHandler = StateChangedEvent::Handler;
  using SubscriptionId = StateChangedEvent::SubscriptionId;

  virtual ~IStateMachine() = default;

  virtual SubscriptionId SubscribeStateChanged(StateChangedHandler handler) = 0;
  virtual void UnsubscribeStateChanged(SubscriptionId id) = 0;
  // None until the first ChangeState.
  virtual const std::shared_ptr<IState>& CurrentState() const = 0;
  virtual void ChangeState(std::shared_ptr<IState> newState) = 0;
  virtual void Update() = 0;
};

}  // namespace Tarvello::StateMachine
