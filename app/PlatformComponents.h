// Engine component types and asset kinds that the game's content names, with the readers of their fields.
#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"

namespace Tarvello {

class PlatformComponents {
 public:
  static void Register(Platform::ComponentRegistry& registry);
  // "material" and "animatorController" assets.
  static void RegisterAssetKinds(Platform::ContentLibrary& library);
};

}  // namespace Tarvello
