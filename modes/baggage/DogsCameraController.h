// The dog scene's drag-pan camera: slides in the horizontal x-z plane over the row of bags.
#pragma once

#include "modes/baggage/DragPanCamera.h"

namespace Tarvello {

// With the finger along x, and forward along z when the finger moves up. The dog mode switches it off
// while the dog scans a bag and on again once the player has judged it.
class DogsCameraController : public DragPanCamera {
 protected:
  glm::vec3 Pan(const glm::vec3& p, const glm::vec3& d) const override {
    return {p.x + d.x * Sensitivity, p.y, p.z + d.y * Sensitivity};
  }
};

}  // namespace Tarvello
