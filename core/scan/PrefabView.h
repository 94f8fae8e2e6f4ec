// Reads a component's fields off a template, as an editor shows a prefab: from a copy that never wakes up.
#pragma once

#include <optional>
#include <utility>

#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace Tarvello::Characters {

// Templates are descriptions, not objects, so lists that name a template (restricted items, item pools,
// item sets) learn what its root component holds by building one copy in a world of its own. The copy's
// root is held inactive: no Awake, no physics, no sequences; it is gone when the call returns.
class PrefabView {
 public:
  // `read(component)` on the root's T; nothing when the root carries no T.
  template <class T, class Read>
  static auto Inspect(const Platform::Template& source, Read read)
      -> std::optional<decltype(read(std::declval<T&>()))> {
    Platform::Template asleep = source;
    asleep.active = false;
    Platform::World scratch;
    T* component = scratch.Instantiate(asleep).GetComponent<T>();
    if (!component) return std::nullopt;
    return read(*component);
  }
};

}  // namespace Tarvello::Characters
