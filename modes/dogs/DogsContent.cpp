// Readers of the sniffer-dog scene's components and of its presets record.
#include "modes/dogs/DogsContent.h"

#include <string>
#include <vector>

#include "platform/content/ObjectPath.h"
#include "platform/content/TemplateScope.h"
#include "screening/scan/ScanContent.h"

namespace Tarvello {

namespace {

using Platform::ContentNode;
using Platform::InstanceContext;
using Platform::ObjectPath;
using Platform::TemplateScope;
using ObjectList = std::vector<Platform::Ref<Platform::GameObject>>;

// A non-empty list of object paths, and the objects it names in one copy.
std::vector<ObjectPath> ObjectsAt(TemplateScope& scope, const ContentNode& list, std::string_view what) {
  std::vector<ObjectPath> paths;
  for (const ContentNode& item : list.Items()) paths.push_back(scope.ObjectAt(item));
  // Bags::OnBagRemoved indexes its ring without a check, so an empty list has to be refused here.
  // The text in what only completes the message.
  if (paths.empty()) list.Fail("needs at least one entry: " + std::string(what));
  return paths;
}

// Order and duplicates carry over from the content list. For the bag ring this order is the order
// of showing, since Bags steps through it by index.
ObjectList Resolve(const std::vector<ObjectPath>& paths, const InstanceContext& copy) {
  ObjectList objects;
  for (const ObjectPath& path : paths) objects.emplace_back(path.Resolve(copy));
  return objects;
}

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

void RegisterDogsController(Platform::ComponentRegistry& registry) {
  // {"type": "DogsController", "DogAnimator": path, "ItemPreview": path, "ItemFoundPopup": path,
  //  "ItemFoundLabel": path, "Bag": path, "levelIcon": sprite}
  registry.Register<DogsController>("DogsController", [](const ContentNode& entry, TemplateScope& scope) {
    // The paths are checked once, while the entry is read; the function returned below turns them
    // into the objects of one particular copy.
    const auto dog = scope.ComponentAt<Platform::Animator>(entry.Child("DogAnimator"));
    const auto preview = scope.ComponentAt<ItemPreview>(entry.Child("ItemPreview"));
    const ObjectPath popup = scope.ObjectAt(entry.Child("ItemFoundPopup"));
    const auto label = scope.ComponentAt<Platform::Text>(entry.Child("ItemFoundLabel"));
    const auto bag = scope.ComponentAt<Bags>(entry.Child("Bag"));
    const std::string levelIcon = entry.String("levelIcon");
    // Fails at the "levelIcon" child rather than at the whole entry, so the message points at the
    // value to correct.
    if (levelIcon.empty()) entry.Child("levelIcon").Fail("must not be empty");
    return [=](DogsController& controller, const InstanceContext& copy) {
      controller.DogAnimator = dog.Resolve(copy);
      controller.ItemPreview = preview.Resolve(copy);
      controller.ItemFoundPopup = popup.Resolve(copy);
      controller.ItemFoundLabel = label.Resolve(copy);
      controller.Bag = bag.Resolve(copy);
      controller.LevelIcon = levelIcon;
    };
  });
}

}  // namespace

// Each reader follows the same two steps: look up the paths in the scope first, then return a
// function that resolves them for each copy it is given.
void DogsContent::Register(Platform::ComponentRegistry& registry) {
  RegisterDogsController(registry);
  // {"type": "DogDetector", "Progress": path of the meter's image}
  registry.Register<DogDetector>("DogDetector", [](const ContentNode& entry, TemplateScope& scope) {
    // Asks for the Image component, not just an object, because DogDetector keeps its progress in
    // the image's fill amount and has no counter of its own.
    const auto progress = scope.ComponentAt<Platform::Image>(entry.Child("Progress"));
    return [=](DogDetector& detector, const InstanceContext& copy) { detector.Progress = progress.Resolve(copy); };
  });
  // {"type": "Bags", "BagObjs": [paths]}, beside the animator that plays "RemoveBag" and "PlaceBag"
  registry.Register<Bags>("Bags", [](const ContentNode& entry, TemplateScope& scope) {
    const auto bags = ObjectsAt(scope, entry.Child("BagObjs"), "the bags to show");
    // Paths are resolved per copy, so every copy of the row switches its own bags on and off.
    return [=](Bags& row, const InstanceContext& copy) { row.BagObjs = Resolve(bags, copy); };
  });
  // {"type": "ItemPreview", "Items": [paths of the preview models]}
  registry.Register<ItemPreview>("ItemPreview", [](const ContentNode& entry, TemplateScope& scope) {
    const auto items = ObjectsAt(scope, entry.Child("Items"), "the preview models");
    return [=](ItemPreview& preview, const InstanceContext& copy) { preview.Items = Resolve(items, copy); };
  });
}

DogsController::Settings DogsContent::ReadPresets(Platform::ContentLibrary& content) {
  return content.ReadRecord("DogsLevelPresets", [&content](const ContentNode& node) {
    // The caller passes only a library, so the scope that checks template names is made here. It
    // lives for this one read, and the settings returned must not refer to it.
    TemplateScope scope(content);
    DogsController::Settings settings;
    // The order matters beyond this read: the player's progress stores a position in this list, so
    // moving or inserting presets changes which one a stored index selects.
    for (const ContentNode& preset : node.Child("Presets").Items()) settings.Presets.push_back(ReadPreset(scope, preset));
    // DogsController::Awake falls back to preset 0 for an index out of range, which works only if
    // there is a preset 0.
    if (settings.Presets.empty()) node.Child("Presets").Fail("needs at least one preset");
    return settings;
  });
}

}  // namespace Tarvello
