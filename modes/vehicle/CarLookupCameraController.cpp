// The inspection camera's move ring, clip-end report and per-place drag.
#include "modes/vehicle/CarLookupCameraController.h"

#include <algorithm>

#include "core/utils/TransformExtensions.h"
#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

CarLookupCameraController::CarLookupCameraController() {
  OnMessage("OnAnimCompleted", [this] { OnAnimCompleted(); });
}

void CarLookupCameraController::Construct(Services::IInputSource& inputSource, SoundController& soundController) {
  _inputSource = &inputSource;
  _soundController = &soundController;
}

void CarLookupCameraController::Awake() { _animator = GetGameObject().GetComponent<Platform::Animator>(); }

void CarLookupCameraController::Update() {
  // Set again each frame, so switching the input source takes effect at the next Update.
  _animator->SetEnabled(!_inputSource->Enabled());
  if (_inputSource->Enabled()) {
    Drag();
  } else if (_watched) {
    // Before the animators: the pass clip keys the camera's position only.
    Platform::Transform& t = GetTransform();
    const glm::vec3 aim = _watched->GetTransform().Position() + glm::vec3(0.0f, WatchHeight, 0.0f);
    Utils::TransformExtensions::TurnTowards(t,
                                            Utils::TransformExtensions::LookRotation(t.Position(), aim, t.Rotation()),
                                            WatchTurnRate, GameTime().deltaTime);
  }
}

void CarLookupCameraController::PlayIntro() {
  // Otherwise Update would keep turning the camera towards the departed car during the intro.
  _watched = nullptr;
  // Set before the clip ends, so its completion reports Door, which the level waits for to load
  // the next items.
  _currentPlace = LookupCameraPlace::Door;
  _animator->SetTrigger(Intro);
}

void CarLookupCameraController::MoveNext() { StartMove(NextMoves); }

void CarLookupCameraController::MovePrev() { StartMove(PrevMoves); }

// The current place indexes the table: MoveNext at Hood (2) fires HoodToTrunk, leaving _prevPlace
// at Hood and _currentPlace at Trunk. The place changes as the clip starts, so a second call
// mid-clip would continue from the destination.
void CarLookupCameraController::StartMove(const Move (&moves)[3]) {
  const Move& move = moves[static_cast<int>(_currentPlace)];
  _prevPlace = _currentPlace;
  _animator->SetTrigger(move.trigger);
  _currentPlace = move.to;
}

void CarLookupCameraController::OnAnimCompleted() {
  if (AnimCompleted.HasSubscribers()) AnimCompleted.Raise(_prevPlace, _currentPlace);
}

// Call once the camera has come to rest and before input is enabled, since Drag clamps around this
// position.
void CarLookupCameraController::UpdateInitialPos(LookupCameraPlace place) {
  _initialPosition = GetTransform().Position();
  _place = place;
}

// A drag of 200 pixels right gives -0.2 in x at the trunk, -0.2 in z at the door and +0.2 in x at
// the hood.
glm::vec3 CarLookupCameraController::DragOffset(LookupCameraPlace place, const glm::vec2& delta) {
  const float across = Sensitivity * delta.x;
  const float up = Sensitivity * delta.y;
  switch (place) {
    case LookupCameraPlace::Trunk:
      return {-across, up, 0.0f};
    case LookupCameraPlace::Door:
      return {0.0f, up, -across};
    case LookupCameraPlace::Hood:
      return {across, up, 0.0f};
  }
  return glm::vec3(0.0f);
}

void CarLookupCameraController::Drag() {
  const glm::vec2 pointer = _inputSource->InputPosition();
  // Starting from the pointer makes the first delta zero, so a new touch elsewhere doesn't jump
  // the camera.
  if (_inputSource->StartDragCamera()) _lastPosition = glm::vec3(pointer, 0.0f);
  if (!_inputSource->DragCamera()) return;

  const glm::vec2 delta(pointer.x - _lastPosition.x, pointer.y - _lastPosition.y);
  // Any movement of more than a pixel in a frame gives a soft tick.
  if (glm::dot(delta, delta) > 1.0f) _soundController->Vibrate(Platform::HapticKind::SoftImpact);

  Platform::Transform& t = GetTransform();
  const glm::vec3 moved = t.Position() + DragOffset(_place, delta);
  // Bounds are measured from the fixed centre, so repeated drags can't creep past them.
  t.SetPosition(glm::clamp(moved, _initialPosition + min, _initialPosition + max));
  // Stored even when the clamp held the camera, so reversing the drag moves it back at once.
  _lastPosition = glm::vec3(pointer, 0.0f);
}

}  // namespace Tarvello
