// The officer walks back to where it was created, turns to its resting heading and idles.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/IdleState.h"
#include "screening/characters/WalkingState.h"

namespace Tarvello::Characters {

class CopReturnToSpawnState final : public WalkingState<IdleState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CopReturnToSpawnState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, IdleState::Factory>;

  // Faster than a plain turn, so the officer does not stand with its back to the floor for long.
  static constexpr float TurnSpeedMultiplier = 5.0f;

  CopReturnToSpawnState(Character& character, const GameController::Settings& gameSettings,
                        IdleState::Factory& idleStateFactory)
      : WalkingState(character, gameSettings, idleStateFactory, gameSettings.copSpawnPoint) {}

 private:
  // The turn is only started here: it finishes while the officer already idles.
  void OnArrived() override { _character.Turn(_gameSettings.copSpawnPointAngle, TurnSpeedMultiplier); }
};

}  // namespace Tarvello::Characters
