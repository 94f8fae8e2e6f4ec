// Reader of the detector.
#include "screening/detector/DetectorContent.h"

#include <memory>
#include <string>

#include "platform/content/TemplateScope.h"
#include "screening/detector/Detector.h"

namespace Tarvello::Characters {

void DetectorContent::Register(Platform::ComponentRegistry& registry) {
  registry.Register<Detector>("Detector", [](const Platform::ContentNode&, Platform::TemplateScope& scope) {
    // Shared like every material: the flash swaps it in and out of the item's renderers.
    const auto highlight = std::const_pointer_cast<Platform::Material>(
        scope.Library().Asset<Platform::Material>(std::string(Detector::HighlightedMaterialName)));
    return
        [highlight](Detector& detector, const Platform::InstanceContext&) { detector.HighlightedMaterial = highlight; };
  });
}

}  // namespace Tarvello::Characters
