// Readers of the baggage claim pieces.
#include "modes/baggage/BaggageContent.h"

#include <string>
#include <vector>

#include "core/ContentRanges.h"
#include "core/scan/PrefabView.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/BaggageClaimMode.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/baggage/ItemSet.h"
#include "modes/baggage/ItemSets.h"
#include "modes/baggage/ItemsArrange.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"
#include "screening/detector/Detector.h"
#include "screening/scan/ScanContent.h"
#include "ui/Clipboard.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::InstanceContext;
using Platform::TemplateScope;

// The finished template a list entry names: unknown names fail at the entry itself.
Platform::TemplateRef Finished(TemplateScope& scope, const ContentNode& name) {
  // Called for its check alone, and first: the lookup below gets only the bare string, so it could
  // not point at the entry.
  scope.TemplateNamed(name);
  return scope.Library().Template(name.AsString());
}

// A bag's contents: an ItemSet template; returns the number of entries on its restricted list.
size_t BagContents(TemplateScope& scope, const ContentNode& name, std::vector<Platform::TemplateRef>& sets) {
  const Platform::TemplateRef set = Finished(scope, name);
  const auto listed =
      Characters::PrefabView::Inspect<ItemSet>(*set, [](const ItemSet& s) { return s.restrictedItems.size(); });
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
      list.Fail("needs " + std::to_string(BaggageClaimMode::BagsPerLevel) +
                " bag contents, one per bag of the level, has " + std::to_string(names.size()));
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
//  "itemSets": name of the record that holds the bag table, "levelIcon": sprite, "clipboardLine": text}
void RegisterMode(Platform::ComponentRegistry& registry) {
  static const auto fields = PLATFORM_CONTENT_FIELDS(BaggageClaimMode, carouselController, uIController)
                                 .Field("levelIcon", &BaggageClaimMode::levelIcon, Platform::NonEmpty{})
                                 .Field("clipboardLine", &BaggageClaimMode::clipboardLine, Platform::NonEmpty{});
  // The mode keeps the detector's object, but content must name one that carries a Detector; the bag
  // table is a record of its own, named by the entry.
  registry.Register<BaggageClaimMode>("BaggageClaimMode", [](const ContentNode& entry, TemplateScope& scope) {
    const auto configure = fields(entry, scope);
    const auto detector = scope.ComponentAt<Characters::Detector>(entry.Child("detector"));
    const std::vector<ItemSets> table = BaggageContent::ReadItemSets(scope, entry.String("itemSets"));
    return [=](BaggageClaimMode& mode, const InstanceContext& copy) {
      configure(mode, copy);
      mode.detector = detector.Resolve(copy).GetGameObject();
      mode.itemSets = table;
    };
  });
}

// {"type": "CarouselController", "bags": [bag model template names], "startPoint", "targetPoint", "outPoint": paths}
void RegisterCarousel(Platform::ComponentRegistry& registry) {
  registry.Register<CarouselController>(
      "CarouselController",
      Platform::FieldTable<CarouselController>()
          .Field("bags", &CarouselController::bags, Platform::AtLeast{1, "the bag models to draw from"})
          .Field("startPoint", &CarouselController::startPoint)
          .Field("targetPoint", &CarouselController::targetPoint)
          .Field("outPoint", &CarouselController::outPoint));
}

// {"type": "BaggageClaimCameraController" or "DogsCameraController", "min": [x, y, z], "max": [x, y, z]}:
// the box as offsets from where the camera starts.
template <class Camera>
void RegisterCamera(Platform::ComponentRegistry& registry, std::string name) {
  registry.Register<Camera>(std::move(name),
                            Platform::FieldTable<Camera>()
                                .Field("min", &Camera::min, ContentRanges::Position)
                                .Field("max", &Camera::max, ContentRanges::Position)
                                .Check([](const ContentNode& entry, TemplateScope&) {
                                  const glm::vec3 min = entry.Vec3("min");
                                  const glm::vec3 max = entry.Vec3("max");
                                  if (min.x > max.x || min.y > max.y || min.z > max.z)
                                    entry.Child("min").Fail("the box's lower corner lies above its upper one");
                                }));
}

}  // namespace

std::vector<ItemSets> BaggageContent::ReadItemSets(Platform::TemplateScope& scope, std::string_view record) {
  return scope.Library().ReadRecord(record,
                                    [&scope](const ContentNode& node) { return ReadItemSetTable(scope, node); });
}

void BaggageContent::Register(Platform::ComponentRegistry& registry) {
  RegisterMode(registry);
  RegisterCarousel(registry);
  // {"type": "ItemSet", "restrictedItems": [item template names]}: at most as many as the clipboard has
  // places, or the clipboard would deal the last ones over the first and the briefing and HUD disagree.
  registry.Register<ItemSet>(
      "ItemSet", Platform::FieldTable<ItemSet>().Field(
                     "restrictedItems", &ItemSet::restrictedItems,
                     Platform::AtMost{Clipboard::PlaceholdersUsed, "the clipboard shows that many restricted items"}));
  registry.Register<ItemsArrange>("ItemsArrange");
  RegisterCamera<BaggageClaimCameraController>(registry, "BaggageClaimCameraController");
  RegisterCamera<DogsCameraController>(registry, "DogsCameraController");
}

}  // namespace Tarvello
