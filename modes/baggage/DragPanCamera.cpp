// The drag, the haptic tick and the box of the drag-pan cameras.
#include "modes/baggage/DragPanCamera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/UiScaler.h"
#include "platform/scene/GameObject.h"

namespace Tarvello {

float DragPanCamera::TravelPerWindowPixel(glm::vec2 windowSize) {
  return Sensitivity / Platform::UiScaler(windowSize).Scale();
}

void DragPanCamera::Construct(Services::IInputSource& inputSource, SoundController& soundController) {
  _inputSource = &inputSource;
  _soundController = &soundController;
}

void DragPanCamera::Awake() {
  _inputSource->SetEnabled(true);
  _initialPosition = GetTransform().Position();
}

void DragPanCamera::Update() {
  if (!_inputSource->Enabled()) {
    _dragging = false;
    return;
  }
  const glm::vec3 pointer(_inputSource->ReferenceInputPosition(), 0.0f);
  if (_inputSource->StartDragCamera()) {
    _lastPosition = pointer;
    _dragging = true;
  }
  if (!_inputSource->DragCamera() || !_dragging) {
    _dragging = false;
    return;
  }
  const glm::vec3 d = pointer - _lastPosition;
  // More than a pixel a frame: a light tick under the finger while it moves.
  if (glm::dot(d, d) > 1.0f) _soundController->Vibrate(Platform::HapticKind::SoftImpact);
  Platform::Transform& transform = GetTransform();
  // Every axis is kept in the box, also the one this camera does not move along.
  transform.SetPosition(glm::clamp(Pan(transform.Position(), d), _initialPosition + min, _initialPosition + max));
  _lastPosition = pointer;
}

}  // namespace Tarvello
