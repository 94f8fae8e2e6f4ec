// The bag ring: which bag is on show, and the triggers of its remove and place clips.
#include "modes/dogs/Bags.h"

#include <string>

namespace Tarvello {

Bags::Bags() {
  OnMessage(std::string(BagRemovedMessage), [this] { OnBagRemoved(); });
  OnMessage(std::string(BagPlacedMessage), [this] { OnBagPlaced(); });
}

void Bags::NextBag() { _animator->SetTrigger(RemoveBagTrigger); }

void Bags::OnBagRemoved() {
  BagObjs[static_cast<size_t>(_currentBag)]->SetActive(false);
  const int last = static_cast<int>(BagObjs.size()) - 1;
  _currentBag = _currentBag >= last ? 0 : _currentBag + 1;
  BagObjs[static_cast<size_t>(_currentBag)]->SetActive(true);
  _animator->SetTrigger(PlaceBagTrigger);
}

}  // namespace Tarvello
