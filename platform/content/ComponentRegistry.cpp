// Looking up registered component types and reading component entries.
#include "platform/content/ComponentRegistry.h"

#include <cassert>

namespace Platform {

// The returned pointer stays valid while further types are registered, because map nodes do not
// move.
const TypeProbe* ComponentRegistry::Probe(std::string_view typeName) const {
  auto it = _entries.find(typeName);
  return it == _entries.end() ? nullptr : &it->second.probe;
}

ComponentSpec ComponentRegistry::Read(const ContentNode& entry, TemplateScope& scope, int depth) const {
  const ContentNode typeNode = entry.Child("type");
  std::string type = typeNode.AsString();
  auto it = _entries.find(type);
  // Fail throws at the "type" value, so the code below can rely on a found entry.
  if (it == _entries.end()) typeNode.Fail("unknown component type '" + type + "'");
  ComponentSpec spec = it->second.read(entry, scope, depth);
  spec.type = std::move(type);
  return spec;
}

// Climbs exactly `depth` parents: 0 gives the object itself, 2 its grandparent. The hierarchy
// above the object must still be as the template laid it out.
GameObject& ComponentRegistry::TreeRootOf(GameObject& object, int depth) {
  Transform* root = &object.GetTransform();
  for (int i = 0; i < depth; ++i) {
    root = root->Parent();
    assert(root && "a component's copy was taken apart before its setup ran");
  }
  return root->GetGameObject();
}

}  // namespace Platform
