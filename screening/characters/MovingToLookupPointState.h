// A passenger walks from the scanner frame to the inspection point, where the inspection starts.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/LookupState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

class MovingToLookupPointState final : public WalkingState<LookupState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<MovingToLookupPointState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, LookupState::Factory>;

  MovingToLookupPointState(Character& character, const GameController::Settings& gameSettings,
                           LookupState::Factory& lookupStateFactory)
      : WalkingState(character, gameSettings, lookupStateFactory, gameSettings.lookupPoint) {}
};

}  // namespace Tarvello::Characters
