// The officer at the arrest point plays its handcuffing animation, then leads the passenger off.
#pragma once

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CopMoveOutState.h"
#include "screening/characters/TimedState.h"

namespace Tarvello::Characters {

// Supplies TimedState with what the officer's part of the arrest needs: the trigger for the
// handcuffing animation, the length of the stay and the factory of CopMoveOutState, the state that
// follows.
class CopPutHandcuffsState final : public TimedState<CopMoveOutState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CopPutHandcuffsState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CopMoveOutState::Factory>;

  static constexpr int CopPutHandcuffsTriggerHash = Platform::Animator::StringToHash("CopPutHandcuffs");
  // The same length as CharPutHandcuffsState::StateDelay; there the handcuffs appear after 1.0,
  // halfway through.
  static constexpr double PutHandcuffsStateDelay = 2.0;

  CopPutHandcuffsState(Character& character, const GameController::Settings& gameSettings,
                       CopMoveOutState::Factory& copMoveOutStateFactory)
      : TimedState(character, gameSettings, copMoveOutStateFactory, CopPutHandcuffsTriggerHash,
                   PutHandcuffsStateDelay) {}
};

}  // namespace Tarvello::Characters
