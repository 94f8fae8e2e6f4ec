// Random draws of a passenger's items and their placement on the sockets.
#include "screening/scan/ScanTargetItemFactory.h"

#include <algorithm>
#include <string>

#include "core/utils/ListExtensions.h"
#include "platform/scene/GameObject.h"
#include "ui/UIController.h"

namespace Tarvello::Characters {

namespace {

// Draws a passenger's items from the settings' pool and copies each onto a socket. Create takes a
// list from Choose and pairs it with the sockets by index. Choose first has the level's restricted
// templates settled, which happens once and is then remembered, and puts other items ahead of
// restricted ones. Pools hold pointers into the settings' prefabs, so that vector must not change
// while the factory is in use.
bool IsRestricted(const ScanTargetItemPrefab* prefab) { return prefab->itemType == ScanItemType::Restricted; }

}  // namespace

const ScanTargetItemFactory::Pool& ScanTargetItemFactory::LevelRestrictedItems() {
  if (_restrictedItems) return *_restrictedItems;
  Pool restricted;
  for (const ScanTargetItemPrefab& prefab : _settings.prefabs)
    if (IsRestricted(&prefab)) restricted.push_back(&prefab);
  Utils::ListExtensions::Shuffle(restricted, _random);
  // A pool with two restricted templates yields two; resizing up to three would append a null that
  // the icon loop dereferences.
  restricted.resize(std::min(restricted.size(), static_cast<size_t>(RestrictedItemsPerLevel)));

  std::vector<std::string> icons;
  for (const ScanTargetItemPrefab* prefab : restricted) icons.push_back(prefab->sprite);
  _uiController.mainControlsPanel->SetRestrictedItemnIcons(icons);
  return _restrictedItems.emplace(std::move(restricted));
}

void ScanTargetItemFactory::AppendOthers(const Pool& pool, size_t count, Pool& chosen) {
  for (const ScanTargetItemPrefab* prefab : pool) {
    // The count is an upper limit: when the pool ends first, fewer items are appended and nothing
    // reports it.
    if (count == 0) return;
    if (IsRestricted(prefab)) continue;
    chosen.push_back(prefab);
    --count;
  }
}

ScanTargetItemFactory::Pool ScanTargetItemFactory::Choose(size_t sockets) {
  // This runs before the coin toss, so the icons appear even if the first passenger carries
  // nothing restricted.
  const Pool& restricted = LevelRestrictedItems();
  Pool pool;
  for (const ScanTargetItemPrefab& prefab : _settings.prefabs) pool.push_back(&prefab);
  Utils::ListExtensions::Shuffle(pool, _random);

  Pool chosen;
  if (_random.Value() >= 0.5f) {
    AppendOthers(pool, sockets, chosen);
    return chosen;
  }
  // The upper bound is excluded, so the draw gives 0, 1 or 2 and the sum 1, 2 or 3.
  const auto carried = static_cast<size_t>(_random.Range(0, 3)) + 1;
  // A body with fewer sockets than the draw still gets one item per socket at most.
  const size_t restrictedCount = std::min(carried, sockets);
  // With five sockets and a draw of two, three others take indexes 0 to 2 and the restricted items
  // 3 and 4.
  AppendOthers(pool, sockets - restrictedCount, chosen);
  // Shuffling a copy leaves the remembered level list in its order.
  Pool level = restricted;
  Utils::ListExtensions::Shuffle(level, _random);
  for (size_t i = 0; i < restrictedCount && i < level.size(); ++i) chosen.push_back(level[i]);
  return chosen;
}

Platform::Ref<ScanTargetItem> ScanTargetItemFactory::Place(const ScanTargetItemPrefab& prefab,
                                                           Platform::Transform& socket) {
  Platform::GameObject& copy = _container.InstantiateInjected(*prefab.source, &socket);
  ScanTargetItem* item = copy.GetComponent<ScanTargetItem>();
  item->SetStencilOp(InspectedStencilOp);
  Platform::Transform& t = copy.GetTransform();
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetForward(socket.Forward());
  return item;
}

std::vector<Platform::Ref<ScanTargetItem>> ScanTargetItemFactory::Create(
    const std::vector<Platform::Transform*>& sockets) {
  const Pool chosen = Choose(sockets.size());
  std::vector<Platform::Ref<ScanTargetItem>> items;
  // Choose returns at most one item per socket, which keeps the socket index in range.
  for (size_t i = 0; i < chosen.size(); ++i) items.push_back(Place(*chosen[i], *sockets[i]));
  return items;
}

}  // namespace Tarvello::Characters
