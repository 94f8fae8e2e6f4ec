// Bag traffic on the carousel.
#include "modes/baggage/CarouselController.h"

#include <glm/geometric.hpp>

#include "platform/scene/World.h"

namespace Tarvello {

void CarouselController::Next(bool nextbag) {
  if (_currentBag) {
    // One leaving slot: a bag still on its way out when the next one leaves would otherwise stop where
    // it is and stand on the belt for the rest of the level.
    if (_moveOutBag) GetWorld().Destroy(*_moveOutBag);
    _moveOutBag = _currentBag;
    _currentBag = nullptr;
  }
  if (!nextbag) return;
  _bagIndex = _random->Range(0, static_cast<int>(bags.size()));
  Platform::GameObject& bag = GetWorld().Instantiate(*bags[static_cast<size_t>(_bagIndex)]);
  bag.GetTransform().SetPosition(startPoint->GetTransform().Position());
  bag.GetTransform().SetEulerAngles({0.0f, 0.0f, BagRoll});
  _currentBag = bag;
  _isMoving = true;
}

void CarouselController::Update() {
  // The report comes on the frame after the one that brought the bag onto the point, so a bag placed
  // right on it is reported on the next frame too.
  if (_currentBag && Travel(*_currentBag, *targetPoint, IncomingSpeed) && _isMoving) {
    _isMoving = false;
    BagInPlace.Raise();
  }
  if (_moveOutBag && Travel(*_moveOutBag, *outPoint, LeavingSpeed)) GetWorld().Destroy(*_moveOutBag);
}

bool CarouselController::Travel(Platform::GameObject& bag, const Platform::GameObject& point, float speed) const {
  Platform::Transform& transform = bag.GetTransform();
  const glm::vec3 from = transform.Position();
  const glm::vec3 to = point.GetTransform().Position();
  const float distance = glm::distance(from, to);
  if (distance <= 0.0f) return true;
  const float step = speed * GameTime().deltaTime;
  // Landing exactly on the point (not a hair short of it) is what makes the next frame find it there.
  transform.SetPosition(distance <= step ? to : from + (to - from) / distance * step);
  return false;
}

}  // namespace Tarvello
