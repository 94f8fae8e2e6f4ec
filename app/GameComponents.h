// The game's component types that content can name, with the readers of their fields.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class GameComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
