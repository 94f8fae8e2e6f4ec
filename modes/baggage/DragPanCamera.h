// A camera the player pans by dragging a finger across the screen, inside a box around where it started.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/SoundController.h"
#include "core/services/IInputSource.h"
#include "platform/scene/Component.h"

namespace Tarvello {

// The base of the baggage and dog cameras, which differ only in how a finger movement maps onto the
// camera's axes. Only the camera's own object moves; whatever the scene hangs under it (the detector)
// moves with it. Panning is switched with the component's own enabled flag (Enabled / SetEnabled),
// which is on when the camera is created.
class DragPanCamera : public Platform::Component {
 public:
  // World units of camera travel per pixel of the 1080 x 1920 reference screen, whatever the window's
  // size: a sweep across the same share of the screen pans as far on a phone as on a desktop.
  static constexpr float Sensitivity = 0.001f;

  // Corners of the allowed box, as offsets from the start position.
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  // World units the camera travels per window pixel of drag in a window of this size, for whoever plans
  // a drag in window pixels (the bot).
  static float TravelPerWindowPixel(glm::vec2 windowSize);

  void Construct(Services::IInputSource& inputSource, SoundController& soundController);

  // Where the camera was created: the box is min and max around it.
  glm::vec3 InitialPosition() const { return _initialPosition; }

  // After injection: unlocks the scene's pointer for the cameras and takes the start position.
  void Awake() override;
  void Update() override;
  // A drag held across a switch-off does not carry on when panning comes back: the next press starts afresh.
  void OnDisable() override { _dragging = false; }

 protected:
  // The camera's position `p` moved for a finger movement of `d` reference pixels, before the box is applied.
  virtual glm::vec3 Pan(const glm::vec3& p, const glm::vec3& d) const = 0;

 private:
  Services::IInputSource* _inputSource = nullptr;
  SoundController* _soundController = nullptr;
  glm::vec3 _initialPosition{0.0f};
  glm::vec3 _lastPosition{0.0f};  // pointer at the previous frame of the drag (reference pixels, z = 0)
  // A press has been seen while panning was possible, and the pointer has been held since. Without
  // it, a pointer already held when panning starts would be measured from a stale point and jump.
  bool _dragging = false;
};

}  // namespace Tarvello
