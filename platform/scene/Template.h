// Immutable description of an object tree; World::Instantiate builds fresh copies from it.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Component;
class GameObject;

// What a component's setup can see while a copy is being built: the copy's own objects, so that
// references inside the tree land on the new copy.
class InstanceContext {
 public:
  explicit InstanceContext(GameObject& root) : _root(root) {}
  GameObject& Root() const { return _root; }
  // Path of child names from the copy's root; the empty path is the root itself.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindComponent(std::string_view path) const;

 private:
  GameObject& _root;
};

struct ComponentSpec {
  std::string type;
  std::function<Component&(GameObject&)> create;
  // Runs after every object and component of the copy exists; may be empty.
  std::function<void(Component&, const InstanceContext&)> configure;
};

struct Template {
  std::string name;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::vector<ComponentSpec> components;
  std::vector<Template> children;

  // Builder helpers for code-made templates (tests, generated content).
  template <class T>
  Template& With(std::function<void(T&, const InstanceContext&)> configure = {});
  Template& Child(Template child) {
    children.push_back(std::move(child));
    return *this;
  }
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace Platform

#include "platform/scene/GameObject.h"

namespace Platform {

template <class T>
T* InstanceContext::FindComponent(std::string_view path) const {
  GameObject* go = Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
Template& Template::With(std::function<void(T&, const InstanceContext&)> configure) {
  ComponentSpec spec;
  spec.create = [](GameObject& go) -> Component& { return go.AddComponent<T>(); };
  if (configure)
    spec.configure = [configure](Component& c, const InstanceContext& ctx) { configure(static_cast<T&>(c), ctx); };
  components.push_back(std::move(spec));
  return *this;
}

}  // namespace Platform
