// Finding a checked path on a copy under construction.
#include "platform/content/ObjectPath.h"

#include <cassert>

namespace Platform {

GameObject& ObjectPath::Resolve(const InstanceContext& context) const {
  GameObject* found = context.Find(_path);
  assert(found && "a checked object path is missing from the copy: was the context rooted elsewhere?");
  return *found;
}

}  // namespace Platform
