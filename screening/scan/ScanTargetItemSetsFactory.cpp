// Choosing and copying a passenger's prepared item set.
#include "screening/scan/ScanTargetItemSetsFactory.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "screening/scan/CharItemSet.h"
#include "ui/UIController.h"

namespace Tarvello::Characters {

std::vector<Platform::Ref<ScanTargetItem>> ScanTargetItemSetsFactory::Create(
    const std::vector<Platform::Transform*>& sockets) {
  // A body without sockets has nowhere to carry a set (content requires at least one).
  if (sockets.empty()) return {};
  const int env = _gameSettings.levelsSequence[static_cast<size_t>(_gameProgress.Data.Env)];
  const CharItemSetPrefab& prefab =
      _settings.SetFor(env, _gameState.GetLoop(env), _gameState.Sex(), _controller.Queue());

  // A plain copy: item sets have nothing to inject.
  Platform::GameObject& copy = _container.GetWorld().Instantiate(*prefab.source, &sockets.front()->Root());
  copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  copy.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  std::vector<std::string> icons;
  for (const ScanTargetItemPrefab& item : prefab.restrictedItems) icons.push_back(item.sprite);
  _uiController.mainControlsPanel->SetRestrictedItemnIcons(icons);

  return copy.GetComponent<CharItemSet>()->ActiveItems();
}

}  // namespace Tarvello::Characters
