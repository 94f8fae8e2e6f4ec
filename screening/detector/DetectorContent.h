// How content describes the X-ray detector.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello::Characters {

class DetectorContent {
 public:
  // "Detector": no fields; its flash material is the asset named HighlightedMaterial.
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello::Characters
