// The ad placements as content names them, with the readers of their ad unit fields.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class AdComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
