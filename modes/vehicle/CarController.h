// The car rig of the vehicle scene: one car model reused for every car, driven in to the inspection spot.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello {

// The level parents each car's item load to this object, so the load rides along when the car moves.
// Every car that drives in gets the next paint and the next body style, so the cars of a level look
// different. The wheels roll with the car however it is moved, and the part the camera looks into opens.
class CarController : public Platform::Component {
 public:
  // Where a new car appears, and how fast it rolls to the inspection spot at the origin (1 / 1.5 s).
  static constexpr glm::vec3 IntroStart{0.0f, 0.0f, 10.0f};
  static constexpr float IntroSpeed = 1.5f;

  // The body parts that show the paint, and the paints cars are given in turn (scene values).
  std::vector<Platform::Ref<Platform::MeshRenderer>> paintedParts;
  std::vector<glm::vec4> paints;
  // The body styles, one shown at a time, and every wheel of every style with the wheels' radius.
  std::vector<Platform::Ref<Platform::GameObject>> bodies;
  std::vector<Platform::Ref<Platform::GameObject>> wheels;
  float wheelRadius = 0.34f;

  CarController();
  void Construct(Platform::Log& log, Platform::Random& random);
  // The first car's paint is drawn at random, so levels do not all start with the same car.
  void Awake() override;
  // Rolls the wheels by the distance the car moved along its length, and shuts an open part as it moves off.
  void Update() override;

  // Brings the next car in, in the next paint. The first car of a level stands where the scene placed it.
  void PlayIntro();
  // Called when the camera reaches a place: that part opens (its clip), the one open before shuts.
  void OpenTrunk(bool state) { Open(Part::Trunk, state); }
  void OpenDoor(bool state) { Open(Part::Door, state); }
  void OpenHood(bool state) { Open(Part::Hood, state); }
  // The car's own clips call this when they end.
  void OnAnimCompleted();

 private:
  enum class Part { None, Trunk, Door, Hood };

  Platform::Sequence IntroAnimation();
  void Repaint(size_t paint);
  void ShowBody(size_t body);
  void Open(Part part, bool state);

  Platform::Log* _log = nullptr;
  Platform::Random* _random = nullptr;
  Platform::Animator* _animator = nullptr;
  size_t _paint = 0;
  size_t _body = 0;
  Part _open = Part::None;
  glm::vec3 _lastPosition{0.0f};
  float _wheelTurn = 0.0f;  // radians about the axle, forward rolling negative
};

}  // namespace Tarvello
