// How content describes the baggage claim scene: the mode, the carousel, bag contents and the drag-pan cameras.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace Tarvello {

// Everything the mode indexes without checks while it runs is checked here, when the scene is read: a
// short bag table or list stops the game at load with the file and path of the entry.
class BaggageContent {
 public:
  // "BaggageClaimMode", "CarouselController", "ItemSet", "ItemsArrange", "BaggageClaimCameraController"
  // and "DogsCameraController".
  static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace Tarvello
