// Readers of the vehicle scene's components.
#include "modes/vehicle/VehicleContent.h"

#include <string>
#include <vector>

#include "core/scan/PrefabView.h"
#include "modes/baggage/ItemSet.h"
#include "modes/vehicle/CarController.h"
#include "modes/vehicle/CarLookupCameraController.h"
#include "modes/vehicle/CarsLookupController.h"
#include "platform/content/TemplateScope.h"
#include "platform/render/MeshRenderer.h"

namespace Tarvello {

namespace {

// Every entry is a finished template with an ItemSet on its root: the level reads its restricted list
// before any copy exists, and indexes the catalogue without checks.
std::vector<Platform::TemplateRef> CarLoads(Platform::TemplateScope& scope, const Platform::ContentNode& list) {
  std::vector<Platform::TemplateRef> loads;
  for (const Platform::ContentNode& name : list.Items()) {
    scope.TemplateNamed(name);
    Platform::TemplateRef load = scope.Library().Template(name.AsString());
    if (!Characters::PrefabView::Inspect<ItemSet>(*load, [](const ItemSet&) { return true; }))
      name.Fail("template '" + name.AsString() + "' has no ItemSet on its root");
    loads.push_back(std::move(load));
  }
  if (loads.empty()) list.Fail("needs at least one car load");
  return loads;
}

void RegisterCarsLookupController(Platform::ComponentRegistry& registry) {
  // {"type": "CarsLookupController", "cameraController", "carController", "mainControlsPanel", "winPanel",
  //  "failPanel", "barrierAnimator", "uiController": paths in the scene's tree; "itemSetPrefabs": [load templates],
  //  "levelIcon": sprite}
  registry.Register<CarsLookupController>(
      "CarsLookupController", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
        const auto camera = scope.ComponentAt<CarLookupCameraController>(entry.Child("cameraController"));
        const auto car = scope.ComponentAt<CarController>(entry.Child("carController"));
        const auto controls = scope.ComponentAt<UI::MainControlsPanel>(entry.Child("mainControlsPanel"));
        const auto win = scope.ComponentAt<UI::WinPanel>(entry.Child("winPanel"));
        const auto fail = scope.ComponentAt<UI::FailPanel>(entry.Child("failPanel"));
        const auto barrier = scope.ComponentAt<Platform::Animator>(entry.Child("barrierAnimator"));
        const auto ui = scope.ComponentAt<UI::UIController>(entry.Child("uiController"));
        const auto loads = CarLoads(scope, entry.Child("itemSetPrefabs"));
        const std::string levelIcon = entry.String("levelIcon");
        if (levelIcon.empty()) entry.Child("levelIcon").Fail("must not be empty");
        return [=](CarsLookupController& level, const Platform::InstanceContext& copy) {
          level.cameraController = &camera.Resolve(copy);
          level.carController = &car.Resolve(copy);
          level.mainControlsPanel = &controls.Resolve(copy);
          level.winPanel = &win.Resolve(copy);
          level.failPanel = &fail.Resolve(copy);
          level.barrierAnimator = &barrier.Resolve(copy);
          level.uiController = &ui.Resolve(copy);
          level.itemSetPrefabs = loads;
          level.levelIcon = levelIcon;
        };
      });
}

}  // namespace

void VehicleContent::Register(Platform::ComponentRegistry& registry) {
  RegisterCarsLookupController(registry);
  // {"type": "CarController", "paintedParts": [paths to MeshRenderers], "paints": [colours]}; both optional.
  registry.Register<CarController>("CarController", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    std::vector<Platform::ComponentPath<Platform::MeshRenderer>> parts;
    if (auto list = entry.Optional("paintedParts"))
      for (const Platform::ContentNode& path : list->Items()) parts.push_back(scope.ComponentAt<Platform::MeshRenderer>(path));
    std::vector<glm::vec4> paints;
    if (auto list = entry.Optional("paints"))
      for (const Platform::ContentNode& colour : list->Items()) paints.push_back(colour.AsColor());
    if (!parts.empty() && paints.empty()) entry.Fail("painted parts need at least one paint");
    return [=](CarController& car, const Platform::InstanceContext& copy) {
      for (const auto& part : parts) car.paintedParts.emplace_back(&part.Resolve(copy));
      car.paints = paints;
    };
  });
  // {"type": "CarLookupCameraController", "min": [x, y, z], "max": [x, y, z]}: drag bounds around a place.
  registry.Register<CarLookupCameraController>(
      "CarLookupCameraController", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
        const glm::vec3 low = entry.Vec3("min");
        const glm::vec3 high = entry.Vec3("max");
        if (low.x > high.x || low.y > high.y || low.z > high.z) entry.Fail("expected min <= max on every axis");
        return [=](CarLookupCameraController& camera, const Platform::InstanceContext&) {
          camera.min = low;
          camera.max = high;
        };
      });
}

}  // namespace Tarvello
