// The car rig of the vehicle scene: one car model reused for every car, driven in to the inspection spot.
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello {

// The level parents each car's item load to this object, so the load rides along when the car moves.
class CarController : public Platform::Component {
 public:
  // Where a new car appears, and how fast it rolls to the inspection spot at the origin (1 / 1.5 s).
  static constexpr glm::vec3 IntroStart{0.0f, 0.0f, 10.0f};
  static constexpr float IntroSpeed = 1.5f;

  CarController();
  void Construct(Platform::Log& log) { _log = &log; }

  // Brings the next car in. The first car of a level stands where the scene placed it.
  void PlayIntro() { StartSequence(IntroAnimation()); }
  // Called when the camera reaches a place. The car's parts stay shut: the detector looks through them.
  void OpenTrunk(bool /*state*/) {}
  void OpenDoor(bool /*state*/) {}
  void OpenHood(bool /*state*/) {}
  // The car's own clips call this when they end.
  void OnAnimCompleted();

 private:
  Platform::Sequence IntroAnimation();

  Platform::Log* _log = nullptr;
};

}  // namespace Tarvello
