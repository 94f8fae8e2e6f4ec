// A judged passenger walks off the floor; arriving there ends its visit.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CharRemoveState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

// Binds the base walk to the level's `charOutTarget` as its goal and to CharRemoveState as what
// follows it. That state stamps the game time when entered and destroys the passenger more than
// two seconds later.
class CharMoveOutState final : public WalkingState<CharRemoveState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CharMoveOutState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CharRemoveState::Factory>;

  // The settings are handed on by reference and `charOutTarget` is read from them during
  // construction, so they must be filled in before the factory creates this state.
  CharMoveOutState(Character& character, const GameController::Settings& gameSettings,
                   CharRemoveState::Factory& charRemoveStateFactory)
      : WalkingState(character, gameSettings, charRemoveStateFactory, gameSettings.charOutTarget) {}
};

}  // namespace Tarvello::Characters
