// How content describes the sniffer-dog scene: the level controller, the scan meter, the search hints, the bags,
// the preview stand, the presets.
#pragma once

#include "modes/dogs/DogsController.h"
#include "modes/dogs/SniffCoach.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"

namespace Tarvello {

// Everything the mode indexes without checks while it runs is checked here, when the content is read:
// an empty bag ring or preset stops the game at load with the file and path of the entry.
class DogsContent {
 public:
  // "DogsController", "DogDetector", "SniffCoach", "Bags" and "ItemPreview".
  static void Register(Platform::ComponentRegistry& registry);
  // The record "DogsLevelPresets": {"Presets": [{"Items": [item template names], "Restricted": [...]}]}.
  static DogsController::Settings ReadPresets(Platform::ContentLibrary& content);
};

}  // namespace Tarvello
