// The car rig of the vehicle scene: one car model reused for every car, driven in to the inspection spot.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello {

// The level parents each car's item load to this object, so the load rides along when the car moves.
// Every car that drives in gets the next paint, so the cars of a level look different.
class CarController : public Platform::Component {
 public:
  // Where a new car appears, and how fast it rolls to the inspection spot at the origin (1 / 1.5 s).
  static constexpr glm::vec3 IntroStart{0.0f, 0.0f, 10.0f};
  static constexpr float IntroSpeed = 1.5f;

  // The body parts that show the paint, and the paints cars are given in turn (scene values).
  std::vector<Platform::Ref<Platform::MeshRenderer>> paintedParts;
  std::vector<glm::vec4> paints;

  CarController();
  void Construct(Platform::Log& log, Platform::Random& random);
  // The first car's paint is drawn at random, so levels do not all start with the same car.
  void Awake() override;

  // Brings the next car in, in the next paint. The first car of a level stands where the scene placed it.
  void PlayIntro();
  // Called when the camera reaches a place. The car's parts stay shut: the detector looks through them.
  void OpenTrunk(bool /*state*/) {}
  void OpenDoor(bool /*state*/) {}
  void OpenHood(bool /*state*/) {}
  // The car's own clips call this when they end.
  void OnAnimCompleted();

 private:
  Platform::Sequence IntroAnimation();
  void Repaint(size_t paint);

  Platform::Log* _log = nullptr;
  Platform::Random* _random = nullptr;
  size_t _paint = 0;
};

}  // namespace Tarvello
