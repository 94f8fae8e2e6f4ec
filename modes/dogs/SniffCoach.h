// Teaches the dog mode's search: a hand showing the sweep, the dog searching while the player pans, a call for a wider
// sweep.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/services/IInputSource.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/dogs/DogDetector.h"
#include "modes/dogs/DogsController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvello {

// Presentation only: when a sniff starts and what it finds stay the level controller's.
// - Until the level's first find, while the finger is up and the dog is not sniffing, a hand over the
//   hint sweeps across half the screen in half a second (far and fast enough to set the dog sniffing)
//   and then rests, as the meter wants.
// - While the camera pans and no sniff is under way, the dog's "Search" float is up: it searches the
//   belt eagerly, so the player sees that panning is what matters.
// - When a movement check saw a pan too short for a sniff, the hint asks for a wider sweep for a while,
//   with a pop and a warmer colour; while the dog sniffs it says to hold still.
class SniffCoach : public Platform::Component {
 public:
  static constexpr int SearchParameter = Platform::Animator::StringToHash("Search");
  static constexpr float SweepWidth = 540.0f;         // reference pixels the hand travels: half the screen
  static constexpr float SweepSeconds = 0.5f;         // one sweep
  static constexpr float RestSeconds = 1.2f;          // the hand holds still between sweeps
  static constexpr float SearchLingerSeconds = 0.3f;  // the dog searches on this long after the camera stops
  static constexpr float WiderSeconds = 2.0f;         // the call for a wider sweep stays up this long
  static constexpr float PopSeconds = 0.25f;          // the hint's pop when that call comes
  static constexpr float PopScale = 1.15f;

  // Scene fields.
  Platform::Ref<Platform::Animator> Dog;
  Platform::Ref<Platform::Text> HintLabel;
  Platform::Ref<Platform::Image> HintBackground;  // the pill behind the hint; it pops and warms with the call
  Platform::Ref<Platform::RectTransform> Hand;    // inactive at start
  std::string searchText;                         // the hint while searching
  std::string widerText;                          // after a pan too short for a sniff
  std::string sniffingText;                       // while the dog sniffs
  glm::vec4 widerColor{1.0f};                     // the pill's colour while the call is up

  void Construct(DogsController& level, DogDetector& detector, DogsCameraController& camera,
                 Services::IInputSource& input);

  void Awake() override;
  void Update() override;

  // What the player is shown now, for the tests and the tour.
  bool DogSearching() const { return _searching; }
  bool AskingForWiderSweep() const;
  bool HandShown() const { return Hand && Hand->GetGameObject().ActiveSelf(); }

 private:
  void OnPanTooShort();
  void UpdateDog(double now);
  void UpdateHand(double now);
  void UpdateHint(double now);
  // The hand's offset from its place `t` seconds into its loop: a sweep one way, a rest, back, a rest.
  static float HandOffset(double t);

  DogsController* _level = nullptr;
  DogDetector* _detector = nullptr;
  DogsCameraController* _camera = nullptr;
  Services::IInputSource* _input = nullptr;

  glm::vec3 _lastCameraPosition{0.0f};
  double _cameraMovedAt = -1.0e9;
  bool _searching = false;
  bool _findSeen = false;  // once the level has shown a find, the hand has done its job
  double _handShownAt = 0.0;
  glm::vec2 _handRest{0.0f};
  double _widerSince = -1.0e9;
  glm::vec4 _hintColor{1.0f};
};

}  // namespace Tarvello
