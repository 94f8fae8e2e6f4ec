// The officer leads the arrested passenger off, walking to the lead-off point.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CopReturnToSpawnState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

// On entry the officer is sent to the settings' copOutTarget; each Execute waits while it still
// moves, and once it has stopped a new CopReturnToSpawnState is created for the same character and
// takes over.
class CopMoveOutState final : public WalkingState<CopReturnToSpawnState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CopMoveOutState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CopReturnToSpawnState::Factory>;

  // The base keeps the target as a reference into gameSettings, so the settings must outlive the
  // state.
  CopMoveOutState(Character& character, const GameController::Settings& gameSettings,
                  CopReturnToSpawnState::Factory& copReturnToSpawnStateFactory)
      : WalkingState(character, gameSettings, copReturnToSpawnStateFactory, gameSettings.copOutTarget) {}
};

}  // namespace Tarvello::Characters
