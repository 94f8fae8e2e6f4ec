// The passenger scene's camera: intro and arrest clips, the player's drag, the reset, the flight past items, the zoom.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "core/SoundController.h"
#include "core/scan/ScanTargetItem.h"
#include "core/services/AsyncService.h"
#include "core/services/IInputSource.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello::Components {

// Clips and code take turns: every frame the animator runs exactly while the player's drag is off, and
// the flight past items switches it off for its own length.
class CameraController : public Platform::Component {
 public:
  struct Settings {
    glm::vec3 min{0.0f};        // lower corner of the drag box, from lookupPos (x and y are used)
    glm::vec3 max{0.0f};        // upper corner of the drag box, from lookupPos (x and y are used)
    glm::vec3 lookupPos{0.0f};  // where the camera inspects a passenger from; the reset's target
  };

  static constexpr int MoveOutTriggerHash = Platform::Animator::StringToHash("MoveOut");
  static constexpr int MoveInTriggerHash = Platform::Animator::StringToHash("MoveIn");
  static constexpr int PlayIntroTriggerHash = Platform::Animator::StringToHash("PlayIntro");
  static constexpr int IntroPrisonTriggerHash = Platform::Animator::StringToHash("PlayIntroPrison");
  static constexpr int StepAsideTriggerHash = Platform::Animator::StringToHash("StepAside");
  static constexpr std::string_view IntroFinishedMessage = "OnIntroFinished";
  static constexpr float MovementSpeed = 3.0f;  // reset, units per second
  static constexpr float Sensitivity = 0.001f;  // world units per pixel of drag
  static constexpr float FovSpeed = 5.0f;       // a change of field of view takes 1 / 5 s
  static constexpr float FlightDistance = 10.0f;
  // While not dragged, the camera turns towards what it watches at this rate (per second, exponential).
  static constexpr float WatchTurnRate = 4.0f;
  // Height above a watched character's feet the camera aims at: the chest.
  static constexpr float WatchHeight = 1.0f;
  // With a companion the camera aims this share of the way from the subject to it: both are in the
  // picture, the subject nearer its middle.
  static constexpr float CompanionShare = 1.0f / 3.0f;
  // The flight passes over people, this far above their heads, climbing over this distance before them.
  static constexpr float HeadClearance = 0.35f;
  static constexpr float ClearanceRamp = 1.0f;

  // The intro clips end by calling OnIntroFinished; the level starts on this.
  Platform::Event<> IntroFinished;

  CameraController();
  void Construct(Services::IInputSource& inputSource, const Settings& settings, Services::AsyncService& asyncService,
                 SoundController& soundController);
  void Awake() override;
  // The player's drag, while the input source has it switched on.
  void Update() override;

  void PlayIntro() { _animator->SetTrigger(PlayIntroTriggerHash); }
  void PlayIntroPrison() { _animator->SetTrigger(IntroPrisonTriggerHash); }
  void OnIntroFinished();
  void MoveOut() { _animator->SetTrigger(MoveOutTriggerHash); }
  void MoveIn() { _animator->SetTrigger(MoveInTriggerHash); }
  // Out of the way of a passenger let through, who walks off past the camera, and back: one clip.
  void StepAside() { _animator->SetTrigger(StepAsideTriggerHash); }
  // Eases back to lookupPos at MovementSpeed.
  void ResetToInitialPos();
  // Eases to a viewpoint of each item in turn, about a second each, looking at it; then switches the
  // animator on again and calls `onDone`.
  void FlyThroughPoints(std::vector<Platform::Ref<Characters::ScanTargetItem>> items, std::function<void()> onDone);
  // Blends the field of view to `fov` degrees over 0.2 s.
  void SetFov(float fov);
  // Keeps `subject` in view while the player does not drag: the camera turns to it wherever the clips
  // and the reset carry the camera, and turns back to its heading at the intro's end once the subject has
  // gone. With a `companion` (the officer who comes for an arrested passenger) it aims between the two
  // (CompanionShare), so both are in the picture. The flight past items aims on its own.
  void Watch(Platform::Ref<Platform::GameObject> subject, Platform::Ref<Platform::GameObject> companion = {}) {
    _watched = std::move(subject);
    _companion = std::move(companion);
  }
  // The flight past items is under way.
  bool Flying() const { return _flying; }

  static float EaseInOutCubic(float start, float end, float value);
  static glm::vec3 EaseInOutCubic(const glm::vec3& start, const glm::vec3& end, float t);

 private:
  void Drag();
  void TurnToWatched();
  // The chest of the watched subject, or a point between it and its companion.
  glm::vec3 WatchedPoint() const;
  // A point FlightDistance from the item, away from its body's centre, at the item's height.
  glm::vec3 Viewpoint(const Characters::ScanTargetItem& item) const;
  // `position`, raised where it would be inside or just before a character.
  glm::vec3 AboveCharacters(glm::vec3 position) const;

  Platform::Sequence MoveTo(glm::vec3 target);
  Platform::Sequence MoveWithLook(glm::vec3 target, glm::vec3 lookTarget);
  Platform::Sequence FlyAnim(std::vector<Platform::Ref<Characters::ScanTargetItem>> items,
                             std::function<void()> onDone);
  Platform::Sequence SetFovAnim(float fov);

  Services::IInputSource* _inputSource = nullptr;
  Platform::Camera* _camera = nullptr;
  const Settings* _settings = nullptr;
  Platform::Animator* _animator = nullptr;
  glm::vec3 _lastPosition{0.0f};  // pointer at the previous drag frame, screen pixels
  Services::AsyncService* _asyncService = nullptr;
  SoundController* _soundController = nullptr;
  Platform::Ref<Platform::GameObject> _watched;
  Platform::Ref<Platform::GameObject> _companion;
  std::optional<glm::quat> _restRotation;  // the heading the inspection drags with, from the intro's end
  bool _flying = false;
};

}  // namespace Tarvello::Components
