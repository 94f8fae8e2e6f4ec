// Readers of the baggage claim pieces.
#include "modes/baggage/BaggageContent.h"

#include <string>
#include <vector>

#include "core/scan/PrefabView.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/BaggageClaimMode.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/baggage/ItemSet.h"
#include "modes/baggage/ItemSets.h"
#include "modes/baggage/ItemsArrange.h"
#include "platform/content/ObjectPath.h"
#include "platform/content/TemplateScope.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::InstanceContext;
using Platform::TemplateScope;

// The finished template a list entry names: unknown names fail at the entry itself.
Platform::TemplateRef Finished(TemplateScope& scope, const ContentNode& name) {
  scope.TemplateNamed(name);
  return scope.Library().Template(name.AsString());
}

std::vector<Characters::ScanTargetItemPrefab> ItemPrefabs(TemplateScope& scope, const ContentNode& list) {
  std::vector<Characters::ScanTargetItemPrefab> prefabs;
  for (const ContentNode& name : list.Items()) {
    auto prefab = Characters::ScanTargetItemPrefab::Of(Finished(scope, name));
    if (!prefab) name.Fail("template '" + name.AsString() + "' has no ScanTargetItem on its root");
    prefabs.push_back(*std::move(prefab));
  }
  return prefabs;
}

// A bag's contents: an ItemSet template; returns the number of entries on its restricted list.
size_t BagContents(TemplateScope& scope, const ContentNode& name, std::vector<Platform::TemplateRef>& sets) {
  const Platform::TemplateRef set = Finished(scope, name);
  const auto listed = Characters::PrefabView::Inspect<ItemSet>(*set, [](const ItemSet& s) { return s.restrictedItems.size(); });
  if (!listed) name.Fail("template '" + name.AsString() + "' has no ItemSet on its root");
  sets.push_back(set);
  return *listed;
}

std::vector<ItemSets> ReadItemSetTable(TemplateScope& scope, const ContentNode& table) {
  std::vector<ItemSets> levels;
  for (const ContentNode& level : table.Items()) {
    const ContentNode list = level.Child("Sets");
    const std::vector<ContentNode> names = list.Items();
    if (names.size() < static_cast<size_t>(BaggageClaimMode::BagsPerLevel))
      list.Fail("needs " + std::to_string(BaggageClaimMode::BagsPerLevel) + " bag contents, one per bag of the level, has " +
                std::to_string(names.size()));
    ItemSets& sets = levels.emplace_back();
    for (size_t i = 0; i < names.size(); ++i) {
      const size_t listed = BagContents(scope, names[i], sets.Sets);
      // The first bag's list fills the restricted-item icons of the whole level.
      if (i == 0 && listed < BaggageClaimMode::RestrictedIconCount)
        names[i].Fail("the first bag's contents list the level's restricted items: needs " +
                      std::to_string(BaggageClaimMode::RestrictedIconCount) + ", has " + std::to_string(listed));
    }
  }
  if (levels.empty()) table.Fail("needs at least one baggage level");
  return levels;
}

// {"type": "BaggageClaimMode", "carouselController": path, "uIController": path, "detector": path,
//  "itemSets": name of the record that holds the bag table, "levelIcon": sprite}
void RegisterMode(Platform::ComponentRegistry& registry) {
  registry.Register<BaggageClaimMode>("BaggageClaimMode", [](const ContentNode& entry, TemplateScope& scope) {
    const auto carousel = scope.ComponentAt<CarouselController>(entry.Child("carouselController"));
    const auto ui = scope.ComponentAt<UI::UIController>(entry.Child("uIController"));
    const auto detector = scope.ComponentAt<Characters::Detector>(entry.Child("detector"));
    const std::vector<ItemSets> table = BaggageContent::ReadItemSets(scope, entry.String("itemSets"));
    const std::string levelIcon = entry.String("levelIcon");
    if (levelIcon.empty()) entry.Child("levelIcon").Fail("must not be empty");
    return [=](BaggageClaimMode& mode, const InstanceContext& copy) {
      mode.carouselController = carousel.Resolve(copy);
      mode.uIController = ui.Resolve(copy);
      mode.detector = detector.Resolve(copy).GetGameObject();
      mode.itemSets = table;
      mode.levelIcon = levelIcon;
    };
  });
}

// {"type": "CarouselController", "bags": [bag model template names], "startPoint", "targetPoint", "outPoint": paths}
void RegisterCarousel(Platform::ComponentRegistry& registry) {
  registry.Register<CarouselController>("CarouselController", [](const ContentNode& entry, TemplateScope& scope) {
    std::vector<Platform::TemplateRef> bags;
    const ContentNode list = entry.Child("bags");
    for (const ContentNode& name : list.Items()) bags.push_back(scope.TemplateNamed(name));
    if (bags.empty()) list.Fail("needs at least one bag model to draw from");
    const Platform::ObjectPath start = scope.ObjectAt(entry.Child("startPoint"));
    const Platform::ObjectPath target = scope.ObjectAt(entry.Child("targetPoint"));
    const Platform::ObjectPath out = scope.ObjectAt(entry.Child("outPoint"));
    return [=](CarouselController& carousel, const InstanceContext& copy) {
      carousel.bags = bags;
      carousel.startPoint = start.Resolve(copy);
      carousel.targetPoint = target.Resolve(copy);
      carousel.outPoint = out.Resolve(copy);
    };
  });
}

// {"type": "BaggageClaimCameraController" or "DogsCameraController", "min": [x, y, z], "max": [x, y, z]}:
// the box as offsets from where the camera starts.
template <class Camera>
void RegisterCamera(Platform::ComponentRegistry& registry, std::string name) {
  registry.Register<Camera>(std::move(name), [](const ContentNode& entry, TemplateScope&) {
    const glm::vec3 min = entry.Vec3("min");
    const glm::vec3 max = entry.Vec3("max");
    if (min.x > max.x || min.y > max.y || min.z > max.z) entry.Child("min").Fail("the box's lower corner lies above its upper one");
    return [=](Camera& camera, const InstanceContext&) {
      camera.min = min;
      camera.max = max;
    };
  });
}

}  // namespace

std::vector<ItemSets> BaggageContent::ReadItemSets(Platform::TemplateScope& scope, std::string_view record) {
  return scope.Library().ReadRecord(record, [&scope](const ContentNode& node) { return ReadItemSetTable(scope, node); });
}

void BaggageContent::Register(Platform::ComponentRegistry& registry) {
  RegisterMode(registry);
  RegisterCarousel(registry);
  // {"type": "ItemSet", "restrictedItems": [item template names]}
  registry.Register<ItemSet>("ItemSet", [](const ContentNode& entry, TemplateScope& scope) {
    const auto restricted = ItemPrefabs(scope, entry.Child("restrictedItems"));
    return [restricted](ItemSet& set, const InstanceContext&) { set.restrictedItems = restricted; };
  });
  registry.Register<ItemsArrange>("ItemsArrange");
  RegisterCamera<BaggageClaimCameraController>(registry, "BaggageClaimCameraController");
  RegisterCamera<DogsCameraController>(registry, "DogsCameraController");
}

}  // namespace Tarvello
