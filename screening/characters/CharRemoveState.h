// A passenger who has walked off: entering this state ends its visit; the body goes a little later.
#pragma once

#include <memory>

#include "platform/di/PlaceholderFactory.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

class Character;

class CharRemoveState final : public StateMachine::IState {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CharRemoveState>, Character&>;

  // Strictly more than this much game time after entering, the passenger is destroyed.
  static constexpr double RemoveDelay = 2.0;

  explicit CharRemoveState(Character& character) : _character(character) {}

  void Enter() override;
  void Execute() override;
  void Exit() override {}

 private:
  Character& _character;
  double _enterTime = 0.0;
  bool _removed = false;
};

}  // namespace Tarvello::Characters
