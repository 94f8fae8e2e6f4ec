// The officer's first arrest routine: walk to the arrest point, from wherever it stands.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CopPutHandcuffsState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

// Walks the officer to the settings' copTarget and, on the first Execute that finds it no longer
// moving, hands over to CopPutHandcuffsState, which starts the chain of handcuffing, leading off,
// returning to spawn and idling.
class CopMovingToArrestPointState final : public WalkingState<CopPutHandcuffsState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CopMovingToArrestPointState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CopPutHandcuffsState::Factory>;

  // The point is read through a reference when the state is entered, not copied here.
  CopMovingToArrestPointState(Character& character, const GameController::Settings& gameSettings,
                              CopPutHandcuffsState::Factory& copPutHandcuffsStateFactory)
      : WalkingState(character, gameSettings, copPutHandcuffsStateFactory, gameSettings.copTarget) {}
};

}  // namespace Tarvello::Characters
