// The engine's UI widgets (canvas, rectangles, images, text, buttons) as the game's content names them.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

class UIWidgetComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
