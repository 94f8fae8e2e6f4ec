// Fastening the handcuffs to an arrested passenger.
#include "screening/characters/CharPutHandcuffsState.h"

#include <cassert>

#include "platform/scene/World.h"

namespace Tarvello::Characters {

void CharPutHandcuffsState::WhileWaiting(double elapsed) {
  if (_handcuffsOn || elapsed <= HandcuffsDelay) return;
  _handcuffsOn = true;
  assert(_gameSettings.handcuffsPrefab && "the level settings name no handcuffs template");
  // A plain copy: the handcuffs need nothing from the container.
  Platform::GameObject& handcuffs = _character.GetWorld().Instantiate(*_gameSettings.handcuffsPrefab);
  _character.AttachObject(HandcuffsBone, handcuffs, HandcuffsPosition, HandcuffsRotation, HandcuffsScale);
}

}  // namespace Tarvello::Characters
