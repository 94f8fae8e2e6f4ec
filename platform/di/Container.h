// Dependency-injection container: bindings by type, roles, factories; one per project and one per scene load.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/scene/World.h"

namespace Platform {

class Container : public IResolver {
 public:
  explicit Container(World& world, Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() override;

  World& GetWorld() const { return _world; }
  Container* Parent() const { return _parent; }

  // An object that already exists (a scene object, a tuning record); the container does not own it.
  // With its interfaces, its initialisable / tickable / disposable roles are picked up as well.
  template <class T>
  void BindInstance(T& instance, bool withInterfaces = false) {
    Add<T>([p = &instance] { return static_cast<void*>(p); });
    if (withInterfaces) AddRoles<T>();
  }
  // One object per container, built on first request with its declared constructor dependencies.
  template <class T>
  void BindSingle() {
    Add<T>(Lazy([this] { return Own(std::unique_ptr<T>(NewInjected<T>(*this))); }));
  }
  // The same, and its initialisable / tickable / disposable roles; built when the container initialises.
  template <class T>
  void BindInterfacesAndSelfTo() {
    BindSingle<T>();
    AddRoles<T>();
  }
  // Requests for I are served by the binding of T.
  template <class I, class T>
  void BindAs() {
    static_assert(std::is_base_of_v<I, T>);
    Add<I>([this] { return static_cast<void*>(static_cast<I*>(&Resolve<T>())); });
  }
  // A new empty scene object carrying T, injected before its Awake.
  template <class T>
  void BindNewComponentOnNewGameObject(bool withInterfaces = false) {
    Add<T>(Lazy([this] {
      GameObject& object = _world.CreateGameObject(TypeName<T>());
      object.SetActive(false);
      T& component = object.AddComponent<T>();
      Inject(component);
      object.SetActive(true);
      return static_cast<void*>(&component);
    }));
    if (withInterfaces) AddRoles<T>();
  }
  // The component T found on a fresh copy of the template; the copy is injected before its Awake.
  template <class T>
  void BindComponentFromTemplate(TemplateRef source, bool withInterfaces = false) {
    Add<T>(Lazy([this, source] {
      GameObject& copy = InstantiateInjected(*source);
      T* component = copy.GetComponentInChildren<T>(true);
      assert(component && "the template does not carry the bound component");
      return static_cast<void*>(component);
    }));
    if (withInterfaces) AddRoles<T>();
  }
  // A new object for every request; the container keeps it until it is torn down.
  template <class T, class Impl = T>
  void BindTransient() {
    Add<T>([this] { return static_cast<void*>(static_cast<T*>(Own(std::unique_ptr<Impl>(NewInjected<Impl>(*this))))); },
           true);
  }
  // Factory whose creation call is given directly.
  template <class F>
  void BindFactory(typename F::Creator create) {
    auto factory = std::make_unique<F>();
    factory->SetCreator(std::move(create));
    F& bound = *Own(std::move(factory));
    BindInstance<F>(bound);
  }
  // `X::Factory` served by Y: calls go to a Y built by this container.
  template <class F, class Y>
  void BindFactoryServedBy() {
    BindSingle<Y>();
    BindFactory<F>([this](auto&&... args) { return Resolve<Y>().Create(std::forward<decltype(args)>(args)...); });
  }
  // `X::Factory` without a server: each call builds a new X from the call's arguments plus its dependencies.
  template <class F, class X>
  void BindFactoryNew() {
    BindFactory<F>([this](auto&&... args) -> typename F::Product {
      return typename F::Product(NewInjected<X>(*this, std::forward<decltype(args)>(args)...));
    });
  }

  void* TryResolveRaw(std::type_index type) override;
  using IResolver::Resolve;
  using IResolver::TryResolve;

  // Fills the injection method of every component in the tree, inactive ones included, once each.
  void InjectGameObject(GameObject& root);
  void Inject(Component& component);
  // Instantiates a template with this container's injection before any Awake of the copy.
  GameObject& InstantiateInjected(const Template& source, Transform* parent = nullptr);

  // Builds the objects with roles and calls Initialize once, in binding order; tickables join the world's tick list.
  void Initialize();
  // Disposables in reverse binding order, then the owned objects in reverse creation order.
  void Dispose();

 private:
  struct Binding {
    std::function<void*()> get;
    bool transient = false;
  };
  struct Role {
    std::function<IInitializable*()> initializable;
    std::function<ITickable*()> tickable;
    std::function<IDisposable*()> disposable;
  };

  template <class T>
  static std::string TypeName() {
    return typeid(T).name();
  }
  template <class T>
  void Add(std::function<void*()> get, bool transient = false) {
    assert(!_bindings.contains(typeid(T)) && "a type is bound twice in one container");
    _bindings[typeid(T)] = Binding{std::move(get), transient};
    _order.push_back(typeid(T));
  }
  std::function<void*()> Lazy(std::function<void*()> create);
  template <class T>
  T* Own(std::unique_ptr<T> object) {
    T* raw = object.get();
    _owned.push_back(std::shared_ptr<void>(std::move(object)));
    return raw;
  }
  template <class T>
  void AddRoles() {
    Role role;
    if constexpr (std::is_base_of_v<IInitializable, T>)
      role.initializable = [this] { return static_cast<IInitializable*>(&Resolve<T>()); };
    if constexpr (std::is_base_of_v<ITickable, T>)
      role.tickable = [this] { return static_cast<ITickable*>(&Resolve<T>()); };
    if constexpr (std::is_base_of_v<IDisposable, T>)
      role.disposable = [this] { return static_cast<IDisposable*>(&Resolve<T>()); };
    _roles.push_back(std::move(role));
  }

  World& _world;
  Container* _parent;
  std::unordered_map<std::type_index, Binding> _bindings;
  std::vector<std::type_index> _order;
  std::vector<Role> _roles;
  std::vector<ITickable*> _tickables;
  std::vector<IDisposable*> _disposables;
  std::vector<std::shared_ptr<void>> _owned;
  bool _initialized = false;
  bool _disposed = false;
};

}  // namespace Platform
