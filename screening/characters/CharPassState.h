// A passenger let through: plays the pass animation, then walks off.
#pragma once

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/TimedState.h"

namespace Tarvello::Characters {

// Supplies the timed base with the "CharPass" trigger, a delay of two and the factory of the next
// state, CharMoveOutState, which in turn leads to CharRemoveState.
class CharPassState final : public TimedState<CharMoveOutState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CharPassState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CharMoveOutState::Factory>;

  static constexpr double StateDelay = 2.0;
  // The same name stands in PassengerTriggers in CharacterContent.cpp, where templates are checked
  // for it at load; a rename has to be made in both places and in the animation controllers.
  static constexpr int CharPassTriggerHash = Platform::Animator::StringToHash("CharPass");

  CharPassState(Character& character, const GameController::Settings& gameSettings,
                CharMoveOutState::Factory& charMoveOutStateFactory)
      : TimedState(character, gameSettings, charMoveOutStateFactory, CharPassTriggerHash, StateDelay) {}
};

}  // namespace Tarvello::Characters
