// Weak handles to engine objects: a handle to a destroyed object reads as none at once.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Platform {

// Shared between an object and every handle to it; cleared the moment the object is destroyed,
// long before its memory goes away at the end of the frame.
struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at (game objects, components, plain services that own sequences).
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _life->alive = false; }

  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return _life; }

 protected:
  void MarkDead() { _life->alive = false; }

 private:
  std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _ptr(object), _life(object ? object->Life() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.Get()), _life(other.Get() ? other.Get()->Life() : nullptr) {}

  T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
  T* operator->() const {
    assert(Get() && "dereferencing a handle to a destroyed or missing object");
    return _ptr;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _ptr = nullptr;
  std::shared_ptr<const LifeToken> _life;
};

}  // namespace Platform
