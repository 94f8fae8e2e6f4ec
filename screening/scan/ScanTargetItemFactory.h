// A random item source: a clean passenger or one carrying one to three of the level's restricted items.
#pragma once

#include <optional>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"

namespace Tarvello::UI {
class UIController;
}

namespace Tarvello::Characters {

// Kept for configurations that want random passengers; the passenger scene binds the item-set source.
class ScanTargetItemFactory {
 public:
  struct Settings {
    std::vector<ScanTargetItemPrefab> prefabs;  // the pool, restricted and other items together
  };

  // Restricted templates drawn for the level on the first creation.
  static constexpr int RestrictedItemsPerLevel = 3;
  // The stencil operation the X-ray materials use for items placed for inspection.
  static constexpr int InspectedStencilOp = 3;

  using Inject = Platform::Inject<Platform::Container, Settings, UI::UIController, Platform::Random>;
  ScanTargetItemFactory(Platform::Container& container, const Settings& settings, UI::UIController& uiController,
                        Platform::Random& random)
      : _container(container), _settings(settings), _uiController(uiController), _random(random) {}

  // Half of the passengers carry nothing restricted; the others carry 1, 2 or 3 restricted items, equally
  // likely, on the last sockets. Fewer items are placed when the pool runs short.
  std::vector<Platform::Ref<ScanTargetItem>> Create(const std::vector<Platform::Transform*>& sockets);

 private:
  using Pool = std::vector<const ScanTargetItemPrefab*>;

  // Draws the level's restricted templates once and shows their icons.
  const Pool& LevelRestrictedItems();
  Pool Choose(size_t sockets);
  static void AppendOthers(const Pool& pool, size_t count, Pool& chosen);
  Platform::Ref<ScanTargetItem> Place(const ScanTargetItemPrefab& prefab, Platform::Transform& socket);

  Platform::Container& _container;
  const Settings& _settings;
  UI::UIController& _uiController;
  Platform::Random& _random;
  std::optional<Pool> _restrictedItems;  // built on the first creation, then kept for the level
};

}  // namespace Tarvello::Characters
