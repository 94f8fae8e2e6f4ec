// Setting up an X-ray body: underwear colour, animator, sockets and items.
#include "screening/scan/ScanTarget.h"

#include <algorithm>

#include "core/utils/ListExtensions.h"
#include "core/utils/TransformExtensions.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

// Prepares a new body in two steps and later ties it to a passenger. Construct draws one colour
// for the shared underwear material, then shuffles the sockets found in the body's tree and hands
// at most five to the item source, whose result becomes the body's items. Both steps draw from one
// generator, so swapping them changes what a given seed produces. Follow needs neither step: it
// only rebinds renderers.
void ScanTarget::Construct(const Settings& settings, ScanTargetItem::Factory& itemFactory, Platform::Random& random) {
  PaintUnderwear(settings, random);
  PlaceItems(itemFactory, random);
}

void ScanTarget::PaintUnderwear(const Settings& settings, Platform::Random& random) {
  // Content guarantees both; the guard keeps an empty colour list from indexing past the end.
  if (!settings.underwearMaterial || settings.underwearColors.empty()) return;
  const int pick = random.Range(0, static_cast<int>(settings.underwearColors.size()));
  settings.underwearMaterial->SetColor(settings.underwearColors[static_cast<size_t>(pick)]);
}

void ScanTarget::PlaceItems(ScanTargetItem::Factory& itemFactory, Platform::Random& random) {
  _animator = GetGameObject().GetComponent<Platform::Animator>();
  std::vector<Platform::Transform*> sockets = FindSockets();
  Utils::ListExtensions::Shuffle(sockets, random);
  // The cut comes after the shuffle, so with eight sockets any five can remain, not just the first
  // five of the tree. The minimum keeps a body with three sockets at three; growing the list would
  // add null pointers.
  sockets.resize(std::min(sockets.size(), static_cast<size_t>(ItemsCount)));
  _items = itemFactory.Create(sockets);
}

void ScanTarget::Follow(const Platform::GameObject& passenger) {
  const auto skins = passenger.GetComponentsInChildren<Platform::SkinnedMeshRenderer>();
  // The first skinned renderer supplies the skeleton for all of the body's skins. A passenger
  // without one leaves the body as it was.
  const auto skinned = std::find_if(skins.begin(), skins.end(), [](const auto* skin) { return skin->IsSkinned(); });
  if (skinned == skins.end()) return;
  for (auto* own : GetGameObject().GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true))
    if (own->IsSkinned()) own->FollowSkeleton(**skinned);
}

std::vector<Platform::Transform*> ScanTarget::FindSockets() {
  std::vector<Platform::Transform*> sockets;
  Utils::TransformExtensions::WalkTrnasformTree(GetTransform(), [&](Platform::Transform& node) {
    if (node.GetGameObject().Name().starts_with(SocketPrefix)) sockets.push_back(&node);
  });
  return sockets;
}

}  // namespace Tarvello::Characters
