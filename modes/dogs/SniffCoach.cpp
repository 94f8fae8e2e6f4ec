// The dog mode's search taught on screen: the hand's sweep, the dog's eager search, the hint's words.
#include "modes/dogs/SniffCoach.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvello {

// Watches the level, meter, camera and input, and turns their state into the dog's search
// animation, a sweeping hand and a hint, without changing the level itself. Awake needs the
// pointers from Construct and records the scene's resting values before Update overwrites them.
// Each Update notes whether a find has been seen, then refreshes dog, hand and hint with one
// shared time. PanTooShort only stores a moment, which the hint reads later.
void SniffCoach::Construct(DogsController& level, DogDetector& detector, DogsCameraController& camera,
                           Services::IInputSource& input) {
  _level = &level;
  _detector = &detector;
  _camera = &camera;
  _input = &input;
}

void SniffCoach::Awake() {
  _lastCameraPosition = _camera->GetTransform().Position();
  if (HintBackground) _hintColor = HintBackground->Color();
  // Sweep offsets are added to this fixed point, so the hand does not drift.
  if (Hand) _handRest = Hand->AnchoredPosition();
  _level->PanTooShort.Subscribe([this] { OnPanTooShort(); });
}

void SniffCoach::OnPanTooShort() { _widerSince = GameTime().time; }

bool SniffCoach::AskingForWiderSweep() const {
  return !_detector->Scanning() && GameTime().time - _widerSince < WiderSeconds;
}

void SniffCoach::Update() {
  const double now = GameTime().time;
  // Once true it stays true, so the first find retires the hand for good.
  _findSeen = _findSeen || _level->FindShown();
  UpdateDog(now);
  UpdateHand(now);
  UpdateHint(now);
}

void SniffCoach::UpdateDog(double now) {
  const glm::vec3 position = _camera->GetTransform().Position();
  // Any change counts as movement; the linger time below bridges short stops.
  if (position != _lastCameraPosition) _cameraMovedAt = now;
  _lastCameraPosition = position;
  // A sniff plays its own clip, and a find its own; searching is for the pan before them.
  _searching = !_level->LevelFinished() && !_level->FindShown() && !_detector->Scanning() &&
               now - _cameraMovedAt < SearchLingerSeconds;
  if (Dog) Dog->SetFloat(SearchParameter, _searching ? 1.0f : 0.0f);
}

void SniffCoach::UpdateHand(double now) {
  if (!Hand) return;
  const bool show = !_findSeen && !_level->LevelFinished() && !_detector->Scanning() && !_input->DragCamera();
  Platform::GameObject& hand = Hand->GetGameObject();
  // Tested before SetActive, while the object still tells whether it was hidden.
  if (show && !hand.ActiveSelf()) _handShownAt = now;  // each showing starts with a sweep
  hand.SetActive(show);
  if (show) Hand->SetAnchoredPosition(_handRest + glm::vec2(HandOffset(now - _handShownAt), 0.0f));
}

float SniffCoach::HandOffset(double t) {
  const double leg = SweepSeconds + RestSeconds;
  const double inLeg = std::fmod(t, leg);
  const bool outward = std::fmod(t, 2.0 * leg) < leg;
  // Capped at 1, which holds the hand at the end of its sweep for RestSeconds.
  const float s = static_cast<float>(std::min(1.0, inLeg / SweepSeconds));
  const float eased = s * s * (3.0f - 2.0f * s);
  const float from = outward ? -0.5f : 0.5f;
  // A quarter into an outward sweep, eased is 0.15625, giving -0.34375 of the width.
  return SweepWidth * (from + (outward ? eased : -eased));
}

void SniffCoach::UpdateHint(double now) {
  const bool wider = AskingForWiderSweep();
  if (HintLabel) HintLabel->SetText(_detector->Scanning() ? sniffingText : wider ? widerText : searchText);
  if (!HintBackground) return;
  HintBackground->SetColor(wider ? widerColor : _hintColor);
  const float pop = static_cast<float>(std::clamp((now - _widerSince) / PopSeconds, 0.0, 1.0));
  // Shrinks from PopScale to 1 over PopSeconds; a scan that cuts the hint short sets it straight
  // to 1.
  const float scale = wider ? PopScale + (1.0f - PopScale) * pop : 1.0f;
  HintBackground->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace Tarvello
