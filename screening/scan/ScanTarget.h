// The X-ray body created where an inspected passenger stands, with the items the player looks for.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Tarvello::Characters {

class ScanTarget : public Platform::Component {
 public:
  // Shared by every body: one underwear material asset and the colours it may take.
  struct Settings {
    std::shared_ptr<Platform::Material> underwearMaterial;
    std::vector<glm::vec4> underwearColors;
  };

  // (male, world position, heading in degrees); served by ScanTargetFactory.
  using Factory = Platform::PlaceholderFactory<Platform::Ref<ScanTarget>, bool, glm::vec3, float>;

  // Nodes whose names begin with this are item sockets.
  static constexpr std::string_view SocketPrefix = "_socket";
  // At most this many sockets are offered to the item source.
  static constexpr int ItemsCount = 5;

  // Injection, before the body's first frame. Its two steps do not depend on each other: the underwear
  // colour, then the animator and the items.
  void Construct(const Settings& settings, ScanTargetItem::Factory& itemFactory, Platform::Random& random);

  // Binds the body's skins to the skeleton of the passenger it stands in for, stretched to that
  // passenger's build, so the X-ray breathes, turns and stands exactly as the passenger does.
  void Follow(const Platform::GameObject& passenger);

  // The body's animation controller; "Turn" turns it with the passenger.
  Platform::Animator& Animator() const { return *_animator; }
  // Set once, at creation.
  const std::vector<Platform::Ref<ScanTargetItem>>& Items() const { return _items; }

 private:
  // The material is shared, so every body shows the colour of the latest draw.
  void PaintUnderwear(const Settings& settings, Platform::Random& random);
  void PlaceItems(ScanTargetItem::Factory& itemFactory, Platform::Random& random);
  // Depth first, each node before its children.
  std::vector<Platform::Transform*> FindSockets();

  Platform::Animator* _animator = nullptr;
  std::vector<Platform::Ref<ScanTargetItem>> _items;
};

}  // namespace Tarvello::Characters
