// How content describes X-ray bodies, items and item sets, and the records of their sources.
#pragma once

#include <vector>

#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetFactory.h"
#include "screening/scan/ScanTargetItemFactory.h"
#include "screening/scan/ScanTargetItemSetsFactory.h"

namespace Tarvello::Characters {

// The records are checked for everything the sources index without checks at run time, so a gap in the
// tables stops the game at load with the file and path of the entry.
class ScanContent {
 public:
  // "ScanTargetItem", "ScanTarget" and "CharItemSet".
  static void Register(Platform::ComponentRegistry& registry);
  // The item templates a list names, with the fields of the ScanTargetItem on each root; a name that is no
  // template, or a template without the component, fails at its entry. For every mode's item lists.
  static std::vector<ScanTargetItemPrefab> ReadItemPrefabs(Platform::TemplateScope& scope,
                                                           const Platform::ContentNode& list);

  static ScanTarget::Settings ReadScanTargetSettings(Platform::ContentLibrary& content);
  // Each body: a ScanTarget and an animator taking "Turn" on its root, and at least one socket.
  static ScanTargetFactory::Settings ReadScanTargetFactorySettings(Platform::ContentLibrary& content);
  static ScanTargetItemFactory::Settings ReadItemFactorySettings(Platform::ContentLibrary& content);
  // `environments`: the environment numbers the level sequence plays. Each needs a set for every loop
  // number and sex and for every place of a level (`charactersPerLevel`), and every set at least one item.
  static ScanTargetItemSetsFactory::Settings ReadItemSetsSettings(Platform::ContentLibrary& content,
                                                                  const std::vector<int>& environments,
                                                                  int charactersPerLevel);
};

}  // namespace Tarvello::Characters

// An item template named in a field table's row (restricted lists, dog presets), checked as ReadItemPrefabs checks.
template <>
struct Platform::ContentField<Tarvello::Characters::ScanTargetItemPrefab> {
  static Tarvello::Characters::ScanTargetItemPrefab Read(const ContentNode& name, TemplateScope& scope);
};
