// The inspection stay: creating and removing the X-ray body, closing in and widening the camera.
#include "screening/characters/LookupState.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "screening/characters/Character.h"

namespace Tarvello::Characters {

void LookupState::Enter() {
  const Platform::Transform& transform = _character.GetTransform();
  _scanTarget = _scanTargetFactory.Create(_character.male, transform.Position(), transform.EulerAngles().y);
  _scanTarget->Follow(_character.GetGameObject());
  _cameraController.SetFov(InspectionFov);
}

void LookupState::Exit() {
  if (_scanTarget) _character.GetWorld().Destroy(_scanTarget->GetGameObject());
  _cameraController.SetFov(FloorFov);
}

}  // namespace Tarvello::Characters
