// Readers of the vehicle scene's components.
#include "modes/vehicle/VehicleContent.h"

#include <string>
#include <string_view>

#include "core/ContentRanges.h"
#include "core/scan/PrefabView.h"
#include "modes/baggage/ItemSet.h"
#include "modes/vehicle/CarController.h"
#include "modes/vehicle/CarLookupCameraController.h"
#include "modes/vehicle/CarsLookupController.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"
#include "platform/render/MeshRenderer.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::TemplateScope;

// Every load is a finished template with an ItemSet on its root: the level reads its restricted list
// before any copy exists, and indexes the catalogue without checks.
void CheckCarLoads(const ContentNode& entry, TemplateScope& scope) {
  for (const ContentNode& name : entry.Child("itemSetPrefabs").Items()) {
    const Platform::TemplateRef load = scope.Library().Template(name.AsString());
    if (!Characters::PrefabView::Inspect<ItemSet>(*load, [](const ItemSet&) { return true; }))
      name.Fail("template '" + name.AsString() + "' has no ItemSet on its root");
  }
}

void CheckPaints(const ContentNode& entry, TemplateScope&) {
  const auto listed = [&](std::string_view key) { return entry.Has(key) && !entry.Child(key).Items().empty(); };
  if (listed("paintedParts") && !listed("paints")) entry.Fail("painted parts need at least one paint");
}

void CheckBounds(const ContentNode& entry, TemplateScope&) {
  const glm::vec3 low = entry.Vec3("min");
  const glm::vec3 high = entry.Vec3("max");
  if (low.x > high.x || low.y > high.y || low.z > high.z) entry.Fail("expected min <= max on every axis");
}

}  // namespace

void VehicleContent::Register(Platform::ComponentRegistry& registry) {
  // {"type": "CarsLookupController", "cameraController", "carController", "mainControlsPanel", "winPanel",
  //  "failPanel", "barrierAnimator", "uiController": paths in the scene's tree; "itemSetPrefabs": [load templates],
  //  "levelIcon": sprite, "clipboardLine": text}
  registry.Register<CarsLookupController>(
      "CarsLookupController",
      PLATFORM_CONTENT_FIELDS(CarsLookupController, cameraController, carController, mainControlsPanel, winPanel,
                              failPanel, barrierAnimator, uiController)
          .Field("itemSetPrefabs", &CarsLookupController::itemSetPrefabs, Platform::AtLeast{1, "the car loads"})
          .Field("levelIcon", &CarsLookupController::levelIcon, Platform::NonEmpty{})
          .Field("clipboardLine", &CarsLookupController::clipboardLine, Platform::NonEmpty{})
          .Check(CheckCarLoads));
  // {"type": "CarController", "paintedParts": [paths to MeshRenderers], "paints": [colours], "bodies": [paths],
  //  "wheels": [paths], "wheelRadius": metres}; all optional.
  registry.Register<CarController>("CarController",
                                   Platform::FieldTable<CarController>()
                                       .Field("paintedParts", &CarController::paintedParts, Platform::Optional{})
                                       .Field("paints", &CarController::paints, Platform::Optional{})
                                       .Field("bodies", &CarController::bodies, Platform::Optional{})
                                       .Field("wheels", &CarController::wheels, Platform::Optional{})
                                       .Field("wheelRadius", &CarController::wheelRadius, Platform::Optional{},
                                              Platform::Within<float>{0.05f, 2.0f, "a wheel radius in metres"})
                                       .Check(CheckPaints));
  // {"type": "CarLookupCameraController", "min": [x, y, z], "max": [x, y, z]}: drag bounds around a place.
  registry.Register<CarLookupCameraController>(
      "CarLookupCameraController", Platform::FieldTable<CarLookupCameraController>()
                                       .Field("min", &CarLookupCameraController::min, ContentRanges::Position)
                                       .Field("max", &CarLookupCameraController::max, ContentRanges::Position)
                                       .Check(CheckBounds));
}

}  // namespace Tarvello
