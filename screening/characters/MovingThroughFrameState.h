// A passenger's first routine: walk into the scanner frame, then on to the inspection point.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/MovingToLookupPointState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

// Sends the passenger to the settings' walkThroughFramePoint on entry and, once Execute finds it
// standing, switches it to MovingToLookupPointState, whose own walk ends in LookupState.
class MovingThroughFrameState final : public WalkingState<MovingToLookupPointState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<MovingThroughFrameState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, MovingToLookupPointState::Factory>;

  // Only the factory of the next state is passed in; the state itself is created on arrival, so
  // nothing of the later routine exists during this walk.
  MovingThroughFrameState(Character& character, const GameController::Settings& gameSettings,
                          MovingToLookupPointState::Factory& movingToLookupPointStateFactory)
      : WalkingState(character, gameSettings, movingToLookupPointStateFactory, gameSettings.walkThroughFramePoint) {}
};

}  // namespace Tarvello::Characters
