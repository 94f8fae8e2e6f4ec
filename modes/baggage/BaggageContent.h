// How content describes the baggage claim scene: the mode, the carousel, bag contents and the drag-pan cameras.
#pragma once

#include <string_view>
#include <vector>

#include "modes/baggage/ItemSets.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/TemplateScope.h"

namespace Tarvello {

// Everything the mode indexes without checks while it runs is checked here, when the scene is read: a
// short bag table or list stops the game at load with the file and path of the entry.
class BaggageContent {
 public:
  // "BaggageClaimMode", "CarouselController", "ItemSet", "ItemsArrange", "BaggageClaimCameraController"
  // and "DogsCameraController".
  static void Register(Platform::ComponentRegistry& registry);
  // The bag table in the record of that name: [{"Sets": [ItemSet template names, one per bag]}, ...], one
  // entry per baggage level, each with at least three bags, the first listing at least three items.
  static std::vector<ItemSets> ReadItemSets(Platform::TemplateScope& scope, std::string_view record);
};

}  // namespace Tarvello
