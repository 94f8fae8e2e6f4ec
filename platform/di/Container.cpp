// Resolution, injection and the role lifecycle of a container.
#include "platform/di/Container.h"

namespace Platform {

Container::Container(World& world, Container* parent) : _world(world), _parent(parent) {}

Container::~Container() { Dispose(); }

std::function<void*()> Container::Lazy(std::function<void*()> create) {
  // Copies of the returned function share this cell and so yield one instance; a null result is
  // not cached, and the next request calls create again.
  auto instance = std::make_shared<void*>(nullptr);
  return [instance, create = std::move(create)] {
    if (!*instance) *instance = create();
    return *instance;
  };
}

void* Container::TryResolveRaw(std::type_index type) {
  auto it = _bindings.find(type);
  if (it != _bindings.end()) return it->second.get();
  // A binding here hides the parent's; one found in the parent is built and owned there.
  return _parent ? _parent->TryResolveRaw(type) : nullptr;
}

void Container::Inject(Component& component) { component.InjectOnce(*this); }

void Container::InjectGameObject(GameObject& root) {
  for (auto& component : root.Components()) Inject(*component);
  for (Transform* child : root.GetTransform().Children()) InjectGameObject(child->GetGameObject());
}

GameObject& Container::InstantiateInjected(const Template& source, Transform* parent) {
  return _world.Instantiate(source, parent, [this](GameObject& copy) { InjectGameObject(copy); });
}

void Container::Initialize() {
  if (_initialized) return;
  // Set first, so a nested call from some Initialize returns at once.
  _initialized = true;
  // Index loop: resolving an object may bind nothing new, but initialising it may start anything.
  for (size_t i = 0; i < _roles.size(); ++i) {
    Role& role = _roles[i];
    if (role.tickable) {
      _tickables.push_back(role.tickable());
      _world.AddTickable(*_tickables.back());
    }
    if (role.disposable) _disposables.push_back(role.disposable());
    // With roles A then B, A is initialised before this loop builds B; if A resolves B, it is
    // built early and reused here.
    if (role.initializable) role.initializable()->Initialize();
  }
}

void Container::Dispose() {
  if (_disposed) return;
  _disposed = true;
  for (ITickable* tickable : _tickables) _world.RemoveTickable(*tickable);
  _tickables.clear();
  // Owned objects are all still alive here, so Dispose can use dependencies; the pops below free
  // dependents before what their constructors resolved.
  for (auto it = _disposables.rbegin(); it != _disposables.rend(); ++it) (*it)->Dispose();
  _disposables.clear();
  while (!_owned.empty()) _owned.pop_back();
  _bindings.clear();
}

}  // namespace Platform
