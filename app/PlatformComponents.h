// Engine component types that the game's content names, with the readers of their fields.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class PlatformComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
