// An arrested passenger turns quickly to face the officer before the handcuffs go on.
#pragma once

#include <memory>

#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/GameController.h"
#include "screening/characters/CharPutHandcuffsState.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

// Starts a fast turn to the arrest angle from the settings on entry, then checks in each Execute
// whether the character has stopped turning. Once it has, a newly created handcuffs state takes
// over.
class Character;

class CharTurnToCopState final : public StateMachine::IState {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CharTurnToCopState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CharPutHandcuffsState::Factory>;

  // Multiplies characterRotationSpeed for this turn; a later MoveTo sets the multiplier back to 1.
  static constexpr float TurnSpeedMultiplier = 5.0f;

  CharTurnToCopState(Character& character, const GameController::Settings& gameSettings,
                     CharPutHandcuffsState::Factory& charPutHandcuffsStateFactory)
      : _character(character),
        _gameSettings(gameSettings),
        _charPutHandcuffsStateFactory(charPutHandcuffsStateFactory) {}

  void Enter() override;
  void Execute() override;
  void Exit() override {}

 private:
  // This and the two members below are references the state does not own, so all three must
  // outlive it.
  Character& _character;
  const GameController::Settings& _gameSettings;
  CharPutHandcuffsState::Factory& _charPutHandcuffsStateFactory;
};

}  // namespace Tarvello::Characters
