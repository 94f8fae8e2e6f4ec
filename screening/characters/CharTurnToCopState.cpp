// An arrested passenger turns to face the officer.
#include "screening/characters/CharTurnToCopState.h"

#include "screening/characters/Character.h"

namespace Tarvello::Characters {

void CharTurnToCopState::Enter() { _character.Turn(_gameSettings.arrestCharAngle, TurnSpeedMultiplier); }

// Runs before the turn step of the frame: a turn that ends in frame n is seen here in frame n + 1.
void CharTurnToCopState::Execute() {
  if (_character.IsTurning()) return;
  _character.ChangeState(_charPutHandcuffsStateFactory.Create(_character));
}

}  // namespace Tarvello::Characters
