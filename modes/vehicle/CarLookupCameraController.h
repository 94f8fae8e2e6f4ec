// The vehicle scene's inspection camera: clips between trunk, door and hood, and the player's drag at a place.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "core/SoundController.h"
#include "core/services/IInputSource.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Tarvello {

// Clips and the drag take turns: the animator runs exactly while the input source is switched off, so
// a clip moves the camera between places and a dragged position is not overwritten at a place.
class CarLookupCameraController : public Platform::Component {
 public:
  enum class LookupCameraPlace : int32_t { Trunk = 0, Door = 1, Hood = 2 };

  // Raised when a clip ends (the clips call OnAnimCompleted): the place the last move started from,
  // and the place the camera is at now.
  Platform::Event<LookupCameraPlace, LookupCameraPlace> AnimCompleted;

  static constexpr int Intro = Platform::Animator::StringToHash("Intro");
  static constexpr int TrunkToDoor = Platform::Animator::StringToHash("TrunkToDoor");
  static constexpr int DoorToHood = Platform::Animator::StringToHash("DoorToHood");
  static constexpr int HoodToDoor = Platform::Animator::StringToHash("HoodToDoor");
  static constexpr int DoorToTrunk = Platform::Animator::StringToHash("DoorToTrunk");
  static constexpr int Pass = Platform::Animator::StringToHash("Pass");
  static constexpr int HoodToTrunk = Platform::Animator::StringToHash("HoodToTrunk");
  static constexpr int TrunkToHood = Platform::Animator::StringToHash("TrunkToHood");

  // World units of camera travel per screen pixel of drag.
  static constexpr float Sensitivity = 0.001f;
  // How fast the camera turns to a watched car (per second, exponential), and the height it aims at.
  static constexpr float WatchTurnRate = 6.0f;
  static constexpr float WatchHeight = 0.8f;

  // Drag bounds: offsets from the place's centre, per world axis (scene values).
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  CarLookupCameraController();
  void Construct(Services::IInputSource& inputSource, SoundController& soundController);
  void Awake() override;
  void Update() override;

  // The place the camera is at, or heading to while a clip plays.
  LookupCameraPlace CurrentPlace() const { return _currentPlace; }

  // To the door of a newly arrived car; the place a move last started from stays as it was.
  void PlayIntro();
  // The clip that watches a car leave; the places stay as they were.
  void PlayPass() { _animator->SetTrigger(Pass); }
  // While the drag is off the camera turns to keep `car` in view (the pass clip moves it only), until
  // the next car's intro takes the camera over.
  void Watch(Platform::Ref<Platform::GameObject> car) { _watched = std::move(car); }
  // Around the ring trunk -> door -> hood -> trunk, and back.
  void MoveNext();
  void MovePrev();
  void OnAnimCompleted();
  // The camera's position now becomes the centre of the drag bounds, with the drag axes of `place`.
  void UpdateInitialPos(LookupCameraPlace place);
  // The world offset a drag of `delta` screen pixels (y up) gives at `place`: each place looks at the car
  // from another side, and the horizontal drag runs along the car's surface there, so the detector in
  // front of the camera follows the finger.
  static glm::vec3 DragOffset(LookupCameraPlace place, const glm::vec2& delta);

 private:
  struct Move {
    int trigger;
    LookupCameraPlace to;
  };
  // By place, in the enumeration's order.
  static constexpr Move NextMoves[] = {{TrunkToDoor, LookupCameraPlace::Door},
                                       {DoorToHood, LookupCameraPlace::Hood},
                                       {HoodToTrunk, LookupCameraPlace::Trunk}};
  static constexpr Move PrevMoves[] = {{TrunkToHood, LookupCameraPlace::Hood},
                                       {DoorToTrunk, LookupCameraPlace::Trunk},
                                       {HoodToDoor, LookupCameraPlace::Door}};

  void StartMove(const Move (&moves)[3]);
  void Drag();

  Platform::Animator* _animator = nullptr;
  LookupCameraPlace _prevPlace = LookupCameraPlace::Trunk;
  LookupCameraPlace _currentPlace = LookupCameraPlace::Trunk;
  glm::vec3 _initialPosition{0.0f};
  LookupCameraPlace _place = LookupCameraPlace::Trunk;
  Services::IInputSource* _inputSource = nullptr;
  SoundController* _soundController = nullptr;
  glm::vec3 _lastPosition{0.0f};
  Platform::Ref<Platform::GameObject> _watched;
};

}  // namespace Tarvello
