// How dependencies reach an object: a resolver by type, and the two declared forms of injection.
#pragma once

#include <cassert>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Platform {

class Component;

// Hands out bound instances by type; the DI container implements it.
class IResolver {
 public:
  virtual ~IResolver() = default;
  // Null when nothing is bound for the type (the caller decides whether that is allowed).
  virtual void* TryResolveRaw(std::type_index type) = 0;

  template <class T>
  T* TryResolve() {
    return static_cast<T*>(TryResolveRaw(typeid(T)));
  }
  template <class T>
  T& Resolve() {
    T* found = TryResolve<T>();
    assert(found && "a dependency was requested that no installer binds");
    return *found;
  }
};

// A plain class lists what its constructor takes with `using Inject = Platform::Inject<A, B>;`
// and is then built as T(resolver.Resolve<A>(), resolver.Resolve<B>()).
template <class... Deps>
struct Inject {};

namespace Detail {
template <class Arg>
decltype(auto) ResolveArgument(IResolver& resolver) {
  using Bare = std::remove_cvref_t<std::remove_pointer_t<Arg>>;
  if constexpr (std::is_pointer_v<Arg>) {
    return resolver.TryResolve<Bare>();  // a pointer parameter marks an optional dependency
  } else {
    return resolver.Resolve<Bare>();
  }
}

template <class T, class... Extra, class... Deps>
T* ConstructWith(IResolver& resolver, Inject<Deps...>*, Extra&&... extra) {
  return new T(std::forward<Extra>(extra)..., Detail::ResolveArgument<Deps>(resolver)...);
}

template <class C, class Base, class... Args>
void CallConstruct(C& component, void (Base::*construct)(Args...), IResolver& resolver) {
  (component.*construct)(ResolveArgument<Args>(resolver)...);
}
}  // namespace Detail

template <class T>
concept HasInjectList = requires {
  typename T::Inject;
};

// Builds a plain object: extra arguments first (factory parameters), then the declared dependencies.
template <class T, class... Extra>
T* NewInjected(IResolver& resolver, Extra&&... extra) {
  if constexpr (HasInjectList<T>) {
    return Detail::ConstructWith<T>(resolver, static_cast<typename T::Inject*>(nullptr), std::forward<Extra>(extra)...);
  } else {
    return new T(std::forward<Extra>(extra)...);
  }
}

template <class T>
concept HasConstruct = requires {
  &T::Construct;
};

using InjectFunction = void (*)(Component&, IResolver&);

// Scene components declare `void Construct(A& a, B& b)`; it is called once before their first frame.
template <class T>
InjectFunction InjectorFor() {
  if constexpr (HasConstruct<T>) {
    return [](Component& component, IResolver& resolver) {
      Detail::CallConstruct(static_cast<T&>(component), &T::Construct, resolver);
    };
  } else {
    return nullptr;
  }
}

}  // namespace Platform
