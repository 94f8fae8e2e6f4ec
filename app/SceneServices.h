// The services every scene root builds for itself: input, async object, settings record, level-completion rule.
#pragma once

#include "platform/di/Container.h"

class SceneServices {
 public:
  // None of them has an initialisable, tickable or disposable role, so where they sit among an
  // installer's bindings does not matter.
  static void Bind(Platform::Container& container);
};
