// Code-made templates for the screening tests: an empty object tree node with a name.
#pragma once

#include <string>
#include <utility>

#include "platform/scene/Template.h"

namespace ScreeningTests {

inline Platform::Template Named(std::string name, bool active = true) {
  Platform::Template node;
  node.name = std::move(name);
  node.active = active;
  return node;
}

}  // namespace ScreeningTests
