// One baggage level's bag contents: the ItemSet templates of its bags, in the order the bags come.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace Tarvello {

// Filled from content; every template carries an ItemSet on its root. The baggage mode uses the first
// three, and shows the first one's restricted list for the whole level.
struct ItemSets {
  std::vector<Platform::TemplateRef> Sets;
};

}  // namespace Tarvello
