// The UI root, its panels and widgets of the game as content names them, with the readers of their fields.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class UIComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
