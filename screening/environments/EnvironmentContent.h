// How content describes the environments of the passenger scene and the controller that switches them.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello::Levels {

class EnvironmentContent {
 public:
  // "AirportLevel", "ClubLevel", "PrisonLevel" and "EnvironmentController".
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello::Levels
