// The officer's rest between arrests: nothing happens until the next arrest is ordered.
#pragma once

#include <memory>

#include "platform/di/PlaceholderFactory.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

class Character;

class IdleState final : public StateMachine::IState {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<IdleState>, Character&>;

  // Every state is made for its character; resting needs nothing of it.
  explicit IdleState(Character&) {}

  void Enter() override {}
  void Execute() override {}
  void Exit() override {}
};

}  // namespace Tarvello::Characters
