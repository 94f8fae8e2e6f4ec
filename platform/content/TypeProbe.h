// Tells, without an instance, whether a registered component type is (or derives from) a given type.
#pragma once

namespace Platform {

// Content checks a reference like "the Collider at 'Body'" before any object exists, while the tree only
// knows which concrete types it will create. A thrown T* is caught by a handler for U* exactly when U is T
// or a public unambiguous base of it, which is the same rule dynamic_cast will apply on the real copy.
class TypeProbe {
 public:
  template <class T>
  static TypeProbe Of() {
    return TypeProbe([] { throw static_cast<T*>(nullptr); });
  }

  template <class U>
  bool IsA() const {
    try {
      _throw();
    } catch (U*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }

 private:
  explicit TypeProbe(void (*thrower)()) : _throw(thrower) {}
  void (*_throw)();
};

}  // namespace Platform
