// Path lookups inside a copy under construction.
#include "platform/scene/Template.h"

namespace Platform {

GameObject* InstanceContext::Find(std::string_view path) const {
  if (path.empty()) return &_root;
  Transform* found = _root.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

}  // namespace Platform
