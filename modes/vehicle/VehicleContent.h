// How content describes the vehicle scene's level controller, car rig and inspection camera.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class VehicleContent {
 public:
  // "CarsLookupController", "CarController" and "CarLookupCameraController".
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
