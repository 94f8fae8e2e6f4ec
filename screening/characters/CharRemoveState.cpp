// Removing a passenger who has walked off.
#include "screening/characters/CharRemoveState.h"

#include "platform/engine/Time.h"
#include "screening/characters/Character.h"

namespace Tarvello::Characters {

void CharRemoveState::Enter() { _enterTime = _character.GameTime().time; }

void CharRemoveState::Execute() {
  if (_removed || _character.GameTime().time - _enterTime <= RemoveDelay) return;
  _removed = true;
  _character.Remove();
}

}  // namespace Tarvello::Characters
