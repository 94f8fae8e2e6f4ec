// The row of bags of the dog scene, shown one at a time; an animation carries each bag away and brings the next.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Tarvello {

// The remove and place clips of the animator on the same object end by calling OnBagRemoved and
// OnBagPlaced. The bags come round in a ring, however many items the level has; the scene starts
// with the first bag shown and the others hidden.
class Bags : public Platform::Component {
 public:
  static constexpr std::string_view BagRemovedMessage = "OnBagRemoved";
  static constexpr std::string_view BagPlacedMessage = "OnBagPlaced";
  static constexpr int RemoveBagTrigger = Platform::Animator::StringToHash("RemoveBag");
  static constexpr int PlaceBagTrigger = Platform::Animator::StringToHash("PlaceBag");

  Platform::Event<> BagPlaced;
  std::vector<Platform::Ref<Platform::GameObject>> BagObjs;  // in the order they are shown; never empty

  Bags();

  // Carries the bag on show away; the next one comes in when the remove clip ends.
  void NextBag();
  void OnBagRemoved();
  void OnBagPlaced() { BagPlaced.Raise(); }
  int CurrentBag() const { return _currentBag; }

  // The animator is taken here rather than on the first frame, so that a bag asked for before that
  // frame is not lost.
  void Awake() override { _animator = GetGameObject().GetComponent<Platform::Animator>(); }

 private:
  Platform::Ref<Platform::Animator> _animator;
  int _currentBag = 0;
};

}  // namespace Tarvello
