// Readers of the X-ray bodies, items and item sets, and of the records of their sources.
#include "screening/scan/ScanContent.h"

#include <algorithm>
#include <string>

#include "core/GameState.h"
#include "core/scan/PrefabView.h"
#include "core/scan/ScanItemType.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/content/TemplateScope.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/CharItemSetPrefab.h"

namespace Tarvello::Characters {

namespace {

// The finished template a list entry names: unknown names fail at the entry itself.
Platform::TemplateRef Finished(Platform::TemplateScope& scope, const Platform::ContentNode& name) {
  // Called for its check of the name alone, its result being unused, so it has to come before the
  // library lookup.
  scope.TemplateNamed(name);
  return scope.Library().Template(name.AsString());
}

// Checks a set as far as a passenger needs it: a CharItemSet on the root, then at least one
// switched-on item below it. The set's own active flag plays no part in the count.
CharItemSetPrefab SetPrefab(Platform::TemplateScope& scope, const Platform::ContentNode& name) {
  const Platform::TemplateRef source = Finished(scope, name);
  auto prefab = CharItemSetPrefab::Of(source);
  if (!prefab) name.Fail("template '" + name.AsString() + "' has no CharItemSet on its root");
  // The screening controller finds a passenger's set through the first item on the body.
  const auto items =
      PrefabView::Inspect<CharItemSet>(*source, [](const CharItemSet& set) { return set.ActiveItems().size(); });
  // The dereference relies on the check above: Of has already found a CharItemSet on the root of
  // this same template, so the second inspection finds it too.
  if (*items == 0) name.Fail("item set '" + name.AsString() + "' holds no active item");
  return *std::move(prefab);
}

// At least `count` entries; `what` says what one entry is for.
std::vector<Platform::ContentNode> Entries(const Platform::ContentNode& list, size_t count, const std::string& what) {
  std::vector<Platform::ContentNode> items = list.Items();
  // A minimum only: longer lists pass and are returned whole, so callers may get more than count
  // entries.
  if (items.size() < count)
    list.Fail("needs " + std::to_string(count) + " entries, " + what + ", has " + std::to_string(items.size()));
  return items;
}

// Keeps the order of the list, because a passenger's place in the level picks the set. With places
// at 5, four names fail and seven give seven sets. A negative places would turn into a huge count
// in the cast.
std::vector<CharItemSetPrefab> Sets(Platform::TemplateScope& scope, const Platform::ContentNode& list, int places) {
  std::vector<CharItemSetPrefab> sets;
  for (const Platform::ContentNode& name :
       Entries(list, static_cast<size_t>(places), "one item set per passenger of a level (charactersPerLevel)"))
    sets.push_back(SetPrefab(scope, name));
  return sets;
}

// Counts the node itself and everything below it, whatever the active flags say. An unprefixed
// root with two sockets, one of them holding a third, gives 0 + 1 + 1 + 1 = 3; Body only asks
// whether the result is zero.
int SocketCount(const Platform::Template& node) {
  int count = node.name.starts_with(ScanTarget::SocketPrefix) ? 1 : 0;
  for (const Platform::Template& child : node.children) count += SocketCount(child);
  return count;
}

// Hashed at compile time from the parameter's name, so renaming the parameter in the animators
// means changing this string as well.
constexpr int TurnParameter = Platform::Animator::StringToHash("Turn");

Platform::TemplateRef Body(Platform::TemplateScope& scope, const Platform::ContentNode& name) {
  const Platform::TemplateRef body = Finished(scope, name);
  // The answer has three states: empty when the root has no ScanTarget, false when the animator or
  // its parameter is absent, true when both are there. The empty case must be dealt with first,
  // since the second test dereferences the result.
  const auto turns = PrefabView::Inspect<ScanTarget>(*body, [](const ScanTarget& target) {
    const auto* animator = target.GetGameObject().GetComponent<Platform::Animator>();
    return animator && animator->HasParameter(TurnParameter);
  });
  if (!turns) name.Fail("template '" + name.AsString() + "' has no ScanTarget on its root");
  if (!*turns) name.Fail("body '" + name.AsString() + "' needs an animator with a \"Turn\" float on its root");
  if (SocketCount(*body) == 0)
    name.Fail("body '" + name.AsString() + "' has no node named " + std::string(ScanTarget::SocketPrefix) + "...");
  return body;
}

}  // namespace

std::vector<ScanTargetItemPrefab> ScanContent::ReadItemPrefabs(Platform::TemplateScope& scope,
                                                               const Platform::ContentNode& list) {
  return Platform::ContentField<std::vector<ScanTargetItemPrefab>>::Read(list, scope);
}

void ScanContent::Register(Platform::ComponentRegistry& registry) {
  // {"type": "ScanTargetItem", "sprite": icon name, "itemType": "Allowed" | "Unwanted" | "Restricted", "itemName":
  // text}
  registry.Register<ScanTargetItem>(
      "ScanTargetItem", Platform::FieldTable<ScanTargetItem>()
                            .Field("sprite", &ScanTargetItem::sprite, Platform::NonEmpty{})
                            .Field("itemType", &ScanTargetItem::itemType, Platform::Named{ScanItemTypeNames})
                            .Field("itemName", &ScanTargetItem::itemName, Platform::NonEmpty{}));
  // Registered without a field table, as content sets nothing on it beyond its type.
  registry.Register<ScanTarget>("ScanTarget");
  // {"type": "CharItemSet", "restrictedItems": [item template names]}
  registry.Register<CharItemSet>("CharItemSet", PLATFORM_CONTENT_FIELDS(CharItemSet, restrictedItems));
}

ScanTarget::Settings ScanContent::ReadScanTargetSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("ScanTargetSettings", [&content](const Platform::ContentNode& node) {
    ScanTarget::Settings s;
    // The cast drops const but still shares ownership of the same material, so a change made
    // through this pointer is seen by every other holder of it.
    s.underwearMaterial = std::const_pointer_cast<Platform::Material>(
        content.Assets().Get<Platform::Material>(node.Child("underwearMaterial")));
    // One colour is the least that leaves something to pick from; an empty list fails here, when
    // the record is read.
    for (const Platform::ContentNode& colour : Entries(node.Child("underwearColors"), 1, "the colours to pick from"))
      s.underwearColors.push_back(colour.AsColor());
    return s;
  });
}

ScanTargetFactory::Settings ScanContent::ReadScanTargetFactorySettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("ScanTargetFactorySettings", [&content](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    // All three go through the same checks, so the skeleton too needs a ScanTarget, an animator
    // with the parameter and at least one socket. Braces evaluate from left to right, so the male
    // body's faults are reported first.
    return ScanTargetFactory::Settings{Body(scope, node.Child("malePrefab")), Body(scope, node.Child("femalePrefab")),
                                       Body(scope, node.Child("skeleton"))};
  });
}

ScanTargetItemFactory::Settings ScanContent::ReadItemFactorySettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("ScanTargetItemFactorySettings", [&content](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    return ScanTargetItemFactory::Settings{ScanContent::ReadItemPrefabs(scope, node.Child("prefabs"))};
  });
}

ScanTargetItemSetsFactory::Settings ScanContent::ReadItemSetsSettings(Platform::ContentLibrary& content,
                                                                      const std::vector<int>& environments,
                                                                      int charactersPerLevel) {
  return content.ReadRecord("ScanTargetItemSetsFactorySettings", [&](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    // Entries are indexed by environment number, so the highest number decides the length: {0, 2}
    // needs 3 entries, including one for the unplayed 1. The empty case is split off because
    // max_element would then return end, which must not be dereferenced.
    const int played = environments.empty() ? 0 : *std::max_element(environments.begin(), environments.end()) + 1;
    ScanTargetItemSetsFactory::Settings s;
    for (const Platform::ContentNode& environment : Entries(node.Child("environments"), static_cast<size_t>(played),
                                                            "one per environment the level sequence plays")) {
      auto& levels = s.environments.emplace_back();
      // Variants beyond the required number are read and checked as well, so a faulty extra one
      // still fails the load.
      for (const Platform::ContentNode& variant :
           Entries(environment.Child("variants"), GameState::LoopVariants, "one per loop number of an environment"))
        levels.variants.push_back({Sets(scope, variant.Child("male"), charactersPerLevel),
                                   Sets(scope, variant.Child("female"), charactersPerLevel)});
    }
    return s;
  });
}

}  // namespace Tarvello::Characters

Tarvello::Characters::ScanTargetItemPrefab Platform::ContentField<Tarvello::Characters::ScanTargetItemPrefab>::Read(
    const ContentNode& name, TemplateScope& scope) {
  // Finished lives in an unnamed namespace, which a qualified name can reach only within the same
  // source file, so this definition has to stay beside it.
  auto prefab = Tarvello::Characters::ScanTargetItemPrefab::Of(Tarvello::Characters::Finished(scope, name));
  if (!prefab) name.Fail("template '" + name.AsString() + "' has no ScanTargetItem on its root");
  return *std::move(prefab);
}
