// Lines up the objects under it on a grid when it is created: an author's aid for laying out item collections.
#pragma once

#include "platform/scene/Component.h"

namespace Tarvello {

class ItemsArrange : public Platform::Component {
 public:
  static constexpr int PerRow = 10;
  static constexpr float Spacing = 1.5f;

  // Child k (from 0, in child order) goes to world (1.5 * (k mod 10), 0, 1.5 * (k div 10)): rows of
  // ten along x, the next row further along z.
  void Awake() override;
};

}  // namespace Tarvello
