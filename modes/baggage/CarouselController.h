// The baggage carousel: brings one bag at a time to the inspection place, reports it there, and carries it away.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Tarvello {

// Only the bag models move here. The baggage mode puts a bag's contents under targetPoint when the bag
// is reported in place, and destroys them itself before it calls Next.
class CarouselController : public Platform::Component {
 public:
  static constexpr float IncomingSpeed = 1.0f;  // world units per second
  static constexpr float LeavingSpeed = 2.0f;   // a judged bag clears the belt twice as fast
  // Euler degrees every bag is placed with at startPoint.
  static constexpr float BagRoll = -90.0f;

  // Raised once per incoming bag, on the first frame that finds it standing on targetPoint.
  Platform::Event<> BagInPlace;
  std::vector<Platform::TemplateRef> bags;  // the bag models; one is drawn at random for every bag
  Platform::Ref<Platform::GameObject> startPoint;
  Platform::Ref<Platform::GameObject> targetPoint;
  Platform::Ref<Platform::GameObject> outPoint;

  void Construct(Platform::Random& random) { _random = &random; }

  // The bag in place (or still coming) starts to leave; a new bag is placed at startPoint when `nextbag`.
  void Next(bool nextbag);

  void Update() override;

  // The bag coming in or standing in place, and the judged one on its way out; none when there is none.
  Platform::GameObject* CurrentBag() const { return _currentBag.Get(); }
  Platform::GameObject* LeavingBag() const { return _moveOutBag.Get(); }

 private:
  // Moves `bag` straight towards `point`, never past it; true once it stands there.
  bool Travel(Platform::GameObject& bag, const Platform::GameObject& point, float speed) const;

  Platform::Random* _random = nullptr;
  Platform::Ref<Platform::GameObject> _currentBag;
  Platform::Ref<Platform::GameObject> _moveOutBag;
  bool _isMoving = false;  // the current bag has not been reported in place yet
  int _bagIndex = -1;      // the model drawn last
};

}  // namespace Tarvello
