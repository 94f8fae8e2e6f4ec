// A node of the scene tree: name, activation, transform, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name, int sceneHandle);
  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  World& GetWorld() const { return _world; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  int SceneHandle() const { return _sceneHandle; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Deactivating calls OnDisable down the tree and stops every sequence running on those components;
  // reactivating calls OnEnable again but does not restart the sequences.
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component._inject = InjectorFor<T>();
    Attach(std::move(owned));
    return component;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (c->IsAlive())
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
      if (c->IsAlive())
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
  }
  // Depth-first, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& go) {
      for (T* c : go.GetComponents<T>()) found.push_back(c);
      return true;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
      if (T* c = t->GetGameObject().template GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Calls the handler of that name on every component of this object; true when one handled it.
  bool SendMessage(std::string_view name);

 private:
  friend class Transform;
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  // Visits this object and its descendants until the visitor returns false.
  template <class Visitor>
  bool VisitTree(bool includeInactive, Visitor&& visit) const {
    if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) return true;
    if (!visit(*this)) return false;
    for (Transform* child : _transform.Children())
      if (!child->GetGameObject().VisitTree(includeInactive, visit)) return false;
    return true;
  }
  void OnHierarchyChanged(bool wasActiveInHierarchy);
  // Recomputes the cached hierarchy flag down the tree; hooks run afterwards, so they see the new state.
  void RefreshActiveInHierarchy();
  void MarkTreeDead();

  World& _world;
  std::string _name;
  int _sceneHandle;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _doomed = false;  // destroyed; freed at the end of the frame
  Transform _transform{*this};
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Platform
