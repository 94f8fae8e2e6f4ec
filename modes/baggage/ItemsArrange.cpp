// Grid layout of a collection's children.
#include "modes/baggage/ItemsArrange.h"

#include "platform/scene/GameObject.h"

namespace Tarvello {

void ItemsArrange::Awake() {
  const Platform::Transform& self = GetTransform();
  for (int k = 0; k < self.ChildCount(); ++k) {
    const float column = static_cast<float>(k % PerRow);
    // Divided as integers before the cast, so a whole row shares one z. Child 23 gets column 3 and
    // row 2 and lands at (4.5, 0, 3).
    const float row = static_cast<float>(k / PerRow);
    self.GetChild(k).SetPosition({Spacing * column, 0.0f, Spacing * row});
  }
}

}  // namespace Tarvello
