// Readers of the sniffer-dog scene's components and of its presets record.
#include "modes/dogs/DogsContent.h"

#include <string>

#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"
#include "screening/scan/ScanContent.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::TemplateScope;

DogsLevelPreset ReadPreset(TemplateScope& scope, const ContentNode& node) {
  // Filled by position: the items to find come first, the restricted list second. Swapping the two
  // lines would compile and exchange their roles.
  DogsLevelPreset preset{Characters::ScanContent::ReadItemPrefabs(scope, node.Child("Items")),
                         Characters::ScanContent::ReadItemPrefabs(scope, node.Child("Restricted"))};
  // DogsController::Sniff draws from Items by index and needs at least one. Restricted has no such
  // minimum and may be empty.
  if (preset.Items.empty()) node.Child("Items").Fail("a preset needs at least one item for the dog to find");
  return preset;
}

}  // namespace

void DogsContent::Register(Platform::ComponentRegistry& registry) {
  // {"type": "DogsController", "DogAnimator": path, "ItemPreview": path, "ItemFoundPopup": path,
  //  "ItemFoundLabel": path, "Bag": path, "levelIcon": sprite}
  registry.Register<DogsController>(
      "DogsController",
      PLATFORM_CONTENT_FIELDS(DogsController, DogAnimator, ItemPreview, ItemFoundPopup, ItemFoundLabel, Bag)
          .Field("levelIcon", &DogsController::LevelIcon, Platform::NonEmpty{}));
  // {"type": "DogDetector", "Progress": path of the meter's image}
  registry.Register<DogDetector>("DogDetector", PLATFORM_CONTENT_FIELDS(DogDetector, Progress));
  // {"type": "SniffCoach", "Dog": path, "HintLabel": path, "HintBackground": path, "Hand": path,
  //  "searchText": text, "widerText": text, "sniffingText": text, "widerColor": colour}
  registry.Register<SniffCoach>("SniffCoach",
                                PLATFORM_CONTENT_FIELDS(SniffCoach, Dog, HintLabel, HintBackground, Hand, widerColor)
                                    .Field("searchText", &SniffCoach::searchText, Platform::NonEmpty{})
                                    .Field("widerText", &SniffCoach::widerText, Platform::NonEmpty{})
                                    .Field("sniffingText", &SniffCoach::sniffingText, Platform::NonEmpty{}));
  // {"type": "Bags", "BagObjs": [paths]}, beside the animator that plays "RemoveBag" and "PlaceBag"
  registry.Register<Bags>(
      "Bags", Platform::FieldTable<Bags>().Field("BagObjs", &Bags::BagObjs, Platform::AtLeast{1, "the bags to show"}));
  // {"type": "ItemPreview", "Items": [paths of the preview models]}
  registry.Register<ItemPreview>("ItemPreview",
                                 Platform::FieldTable<ItemPreview>().Field("Items", &ItemPreview::Items,
                                                                           Platform::AtLeast{1, "the preview models"}));
}

DogsController::Settings DogsContent::ReadPresets(Platform::ContentLibrary& content) {
  return content.ReadRecord("DogsLevelPresets", [&content](const ContentNode& node) {
    TemplateScope scope(content);
    DogsController::Settings settings;
    for (const ContentNode& preset : node.Child("Presets").Items())
      settings.Presets.push_back(ReadPreset(scope, preset));
    if (settings.Presets.empty()) node.Child("Presets").Fail("needs at least one preset");
    return settings;
  });
}

}  // namespace Tarvello
