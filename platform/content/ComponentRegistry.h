// Component types content can name: how each is created on an object and how its fields are read.
#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/content/ContentNode.h"
#include "platform/content/TemplateScope.h"
#include "platform/content/TypeProbe.h"
#include "platform/scene/Template.h"

namespace Platform {

// A reader runs once, when the template is read: it reads and checks the entry's fields and returns the
// step that sets them up on each copy (empty when nothing needs setting). The step gets a context rooted at
// the tree the entry was written in, so paths taken from the scope resolve on the new copy.
//
//   registry.Register<Mover>("Mover", [](const ContentNode& entry, TemplateScope& scope) {
//     const float speed = entry.Float("speed");
//     const auto target = scope.ComponentAt<Transformer>(entry.Child("target"));
//     return [=](Mover& mover, const InstanceContext& copy) {
//       mover.speed = speed;
//       mover.target = &target.Resolve(copy);
//     };
//   });
// Most readers are a FieldTable (platform/content/FieldTable.h), which builds both halves from its rows; a
// hand-written reader is for what no row can say.
class ComponentRegistry {
 public:
  template <class T>
  using Configure = std::function<void(T&, const InstanceContext&)>;
  template <class T>
  using Reader = std::function<Configure<T>(const ContentNode& entry, TemplateScope& scope)>;

  // Every entry also takes "enabled": false, for a component that starts switched off.
  template <class T>
  void Register(std::string typeName, Reader<T> reader = {});

  bool Has(std::string_view typeName) const { return _entries.contains(typeName); }
  // Null for a type name nobody registered (code-made specs carry no name).
  const TypeProbe* Probe(std::string_view typeName) const;
  // Reads one entry {"type": ..., fields} of an object `depth` levels below the root of its tree.
  ComponentSpec Read(const ContentNode& entry, TemplateScope& scope, int depth) const;

 private:
  using ErasedReader = std::function<ComponentSpec(const ContentNode&, TemplateScope&, int depth)>;
  struct Entry {
    TypeProbe probe;
    ErasedReader read;
  };

  // The object `depth` levels up: the root of the tree the component was written in. Found from the
  // component's own object, not from the copy's root, because a tree may sit inside another one as an
  // instance, and its paths stay relative to itself.
  static GameObject& TreeRootOf(GameObject& object, int depth);

  std::map<std::string, Entry, std::less<>> _entries;
};

template <class T>
void ComponentRegistry::Register(std::string typeName, Reader<T> reader) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be named in content");
  assert(!_entries.contains(typeName) && "component type name registered twice");
  ErasedReader read = [reader = std::move(reader)](const ContentNode& entry, TemplateScope& scope, int depth) {
    Configure<T> step = reader ? reader(entry, scope) : nullptr;
    const bool enabled = entry.Bool("enabled", true);
    ComponentSpec spec;
    // AddComponent attaches the injector, so copies made through a container get their Construct call.
    spec.create = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    if (step || !enabled)
      spec.configure = [step = std::move(step), enabled, depth](Component& component, const InstanceContext&) {
        component.SetEnabled(enabled);
        if (step) step(static_cast<T&>(component), InstanceContext(TreeRootOf(component.GetGameObject(), depth)));
      };
    return spec;
  };
  _entries.emplace(std::move(typeName), Entry{TypeProbe::Of<T>(), std::move(read)});
}

}  // namespace Platform
