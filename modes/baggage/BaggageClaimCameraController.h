// The baggage scene's drag-pan camera: slides in the vertical x-y plane over the bag in place.
#pragma once

#include "modes/baggage/DragPanCamera.h"

namespace Tarvello {

// Against the finger along x and with it along y, so the bag seems to follow the finger sideways.
// Nothing switches it off: it pans for the whole level.
class BaggageClaimCameraController : public DragPanCamera {
 protected:
  glm::vec3 Pan(const glm::vec3& p, const glm::vec3& d) const override {
    return {p.x - d.x * Sensitivity, p.y + d.y * Sensitivity, p.z};
  }
};

}  // namespace Tarvello
