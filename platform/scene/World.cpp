// Object creation, activation hooks, deferred destruction and scene switching.
#include "platform/scene/World.h"

#include <algorithm>
#include <cassert>

namespace Platform {

World::World() = default;

World::~World() { Shutdown(); }

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  const int handle = parent ? parent->GetGameObject().SceneHandle() : _sceneHandle;
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name), handle));
  GameObject& object = *_objects.back();
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

GameObject& World::BuildCopy(const Template& source, Transform* parent, bool isRoot,
                             std::vector<std::pair<const ComponentSpec*, Component*>>& specs) {
  GameObject& object = CreateGameObject(source.name, parent);
  Transform& t = object.GetTransform();
  t.SetLocalPosition(source.position);
  t.SetLocalRotation(source.rotation);
  t.SetLocalScale(source.scale);
  // The root is held inactive until the whole copy exists, so no Awake sees half a tree;
  // the other objects take their own flags at once (they are inactive in hierarchy anyway).
  object._activeSelf = isRoot ? false : source.active;
  object.RefreshActiveInHierarchy();
  for (const ComponentSpec& spec : source.components) specs.emplace_back(&spec, &spec.create(object));
  for (const Template& child : source.children) BuildCopy(child, &t, false, specs);
  return object;
}

GameObject& World::Instantiate(const Template& source, Transform* parent,
                               const std::function<void(GameObject&)>& beforeAwake) {
  std::vector<std::pair<const ComponentSpec*, Component*>> specs;
  GameObject& root = BuildCopy(source, parent, true, specs);
  const InstanceContext context(root);
  for (auto& [spec, component] : specs)
    if (spec->configure) spec->configure(*component, context);
  if (beforeAwake) beforeAwake(root);
  if (source.active) root.SetActive(true);
  return root;
}

void World::Register(Component& component) {
  _components.push_back(&component);
  _updating.push_back(&component);
}

void World::Awaken(Component& c) {
  if (c._awoken) return;
  c._awoken = true;
  c.Awake();
  _pendingStart.push_back(&c);
}

void World::Enable(Component& c) {
  if (c._onEnableCalled || !c._enabled || !c.IsAlive()) return;
  c._onEnableCalled = true;
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c._onEnableCalled) return;
  c._onEnableCalled = false;
  c.OnDisable();
}

void World::Activate(GameObject& object) {
  // Index loops: a hook may add components or children while we walk.
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (!c.IsAlive() || !object.ActiveInHierarchy()) continue;
    Awaken(c);
    Enable(c);
  }
  auto& children = object.GetTransform()._children;
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->GetGameObject();
    if (child.ActiveInHierarchy() && child.IsAlive()) Activate(child);
  }
}

void World::Deactivate(GameObject& object) {
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    Disable(c);
    _sequences.StopAllOf(&c);
  }
  auto& children = object.GetTransform()._children;
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->GetGameObject();
    if (child.ActiveSelf()) Deactivate(child);
  }
}

void World::Destroy(GameObject& object) {
  if (!object.IsAlive()) return;
  object.MarkTreeDead();
  _destroyObjects.push_back(&object);
}

void World::Destroy(Component& component) {
  if (!component.IsAlive()) return;
  component.MarkDead();
  _destroyComponents.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) {
  assert(!object.GetTransform().Parent() && "only root objects can move to the project level");
  std::function<void(GameObject&)> retag = [&](GameObject& go) {
    go._sceneHandle = ProjectSceneHandle;
    for (Transform* child : go.GetTransform().Children()) retag(child->GetGameObject());
  };
  retag(object);
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : _objects)
    if (object->IsAlive() && !object->GetTransform().Parent()) roots.push_back(object.get());
  return roots;
}

void World::RunStarts() {
  // Start runs once, before the first Update, for components that are active and enabled by now;
  // the others wait in the list until they are.
  std::vector<Component*> waiting;
  for (size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    if (!c->IsAlive()) continue;
    if (!c->IsActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    c->_started = true;
    c->Start();
  }
  _pendingStart.swap(waiting);
}

void World::RunUpdates() {
  for (size_t i = 0; i < _tickables.size(); ++i) _tickables[i]->Tick();
  // Components added during this loop get their Start next frame, then their first Update.
  // Most components (renderers, colliders, layout) have no Update: the first call finds that out and
  // takes them off the list, so the loop walks only the ones that do something each frame.
  const size_t count = _updating.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _updating[i];
    if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
    c->Update();
    if (c->_inheritsUpdate) _updating[i] = nullptr;
  }
}

void World::DestroyNow(Component& c) {
  Disable(c);
  _sequences.StopAllOf(&c);
  if (c._awoken) {
    c._awoken = false;
    c.OnDestroy();
  }
}

void World::DestroyNow(GameObject& object) {
  for (size_t i = 0; i < object._components.size(); ++i) DestroyNow(*object._components[i]);
  for (Transform* child : object.GetTransform().Children()) DestroyNow(child->GetGameObject());
}

void World::FlushDestroys() {
  if (_destroyObjects.empty() && _destroyComponents.empty()) return;
  // OnDestroy may destroy more; keep going until nothing is queued.
  std::vector<GameObject*> objectRoots;
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    auto objects = std::move(_destroyObjects);
    auto components = std::move(_destroyComponents);
    _destroyObjects.clear();
    _destroyComponents.clear();
    for (Component* c : components) DestroyNow(*c);
    for (GameObject* o : objects) {
      DestroyNow(*o);
      objectRoots.push_back(o);
    }
  }
  // Everything that is going away is still in memory here, so the lists can ask IsAlive safely.
  std::erase_if(_pendingStart, [](Component* c) { return !c->IsAlive(); });
  for (Component*& c : _components)
    if (c && !c->IsAlive()) c = nullptr;
  if (std::erase(_components, nullptr) > 0) ++_componentsEpoch;  // the type lists hold these addresses
  std::erase_if(_updating, [](Component* c) { return !c || !c->IsAlive(); });
  for (GameObject* root : objectRoots) root->GetTransform().DetachFromParent();
  for (auto& object : _objects) {
    auto& owned = object->_components;
    if (!object->_doomed) std::erase_if(owned, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
  }
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_doomed; });
}

void World::LoadScene(int buildIndex) {
  assert(_director && buildIndex >= 0 && buildIndex < _director->SceneCount() && "no scene with that build index");
  _pendingScene = buildIndex;
}

void World::DestroySceneObjects() {
  for (GameObject* root : RootObjects())
    if (root->SceneHandle() != ProjectSceneHandle) Destroy(*root);
  FlushDestroys();
}

void World::ApplyPendingSceneLoad() {
  if (_pendingScene < 0) return;
  const int next = std::exchange(_pendingScene, -1);
  if (_activeScene >= 0 && _director) _director->TearDownScene(*this, _activeScene);
  DestroySceneObjects();
  _sceneHandle = _sceneHandle + 1;
  _activeScene = next;
  ++_sceneLoads;
  if (_director) _director->BuildScene(*this, next);
}

void World::BroadcastApplicationPause(bool paused) {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _components[i];
    if (c && c->IsAlive() && c->GetGameObject().ActiveInHierarchy()) c->OnApplicationPause(paused);
  }
}

void World::BroadcastApplicationQuit() {
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _components[i];
    if (c && c->IsAlive() && c->GetGameObject().ActiveInHierarchy()) c->OnApplicationQuit();
  }
}

void World::Shutdown() {
  if (_activeScene >= 0 && _director) _director->TearDownScene(*this, _activeScene);
  _activeScene = -1;
  _pendingScene = -1;
  for (GameObject* root : RootObjects()) Destroy(*root);
  FlushDestroys();
  _sequences.StopAll();
}

}  // namespace Platform
