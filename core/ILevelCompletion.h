// What the UI root's developer skip calls: the level-completion rule of the scene, which sits above the UI.
#pragma once

#include "platform/di/PlaceholderFactory.h"

namespace Tarvello {

class ILevelCompletion {
 public:
  // The UI root asks for the rule through this instead of the rule itself: the rule needs the UI root,
  // so building it while the UI root is being injected would go round in a circle.
  using Factory = Platform::PlaceholderFactory<ILevelCompletion&>;

  virtual ~ILevelCompletion() = default;
  // Completes the current level as a won level and shows the win screen.
  virtual void Complete() = 0;
};

}  // namespace Tarvello
