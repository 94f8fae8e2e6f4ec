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

  explicit IdleState(Character& character) : _character(character) {}

  void Enter() override {}
  void Execute() override {}
  void Exit() override {}

 private:
  Character& _character;
};

}  // namespace Tarvello::Characters
