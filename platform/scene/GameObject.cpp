// Game object activation and component attachment.
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name, int sceneHandle)
    : _world(world), _name(std::move(name)), _sceneHandle(sceneHandle) {}

GameObject::~GameObject() = default;

// Each flag is built from the parent's cached one, not by walking up to the root, so this object's
// flag must be set before its children are visited.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.Parent();
  _activeInHierarchy = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
  for (Transform* child : _transform.Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Taken before the flag changes, since hooks run only when the hierarchy state differs: toggling
  // an object under an inactive parent calls none.
  const bool wasActive = _activeInHierarchy;
  _activeSelf = active;
  OnHierarchyChanged(wasActive);
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
  RefreshActiveInHierarchy();
  if (!IsAlive() || wasActiveInHierarchy == _activeInHierarchy) return;
  if (_activeInHierarchy)
    _world.Activate(*this);
  else
    _world.Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The back pointer must be in place before Awake and OnEnable run, because component services
  // reach the world and transform through it.
  c._gameObject = this;
  _components.push_back(std::move(component));
  _world.Register(c);
  if (_activeInHierarchy && IsAlive()) {
    _world.Awaken(c);
    _world.Enable(c);
  }
}

bool GameObject::SendMessage(std::string_view name) {
  bool handled = false;
  // ReceiveMessage stands left of the ||, so a component is still called after an earlier one
  // handled the message. Indexing stays valid if a handler adds components.
  for (size_t i = 0; i < _components.size(); ++i)
    if (_components[i]->IsAlive()) handled = _components[i]->ReceiveMessage(name) || handled;
  return handled;
}

void GameObject::MarkTreeDead() {
  MarkDead();
  // Only flags are set here; the objects stay allocated until World::FlushDestroys erases the
  // doomed ones.
  _doomed = true;
  for (auto& c : _components) c->MarkDead();
  for (Transform* child : _transform.Children()) child->GetGameObject().MarkTreeDead();
}

}  // namespace Platform
