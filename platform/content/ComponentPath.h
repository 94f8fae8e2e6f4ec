// A reference from content to a component of type T on an object inside the same template tree.
#pragma once

#include <cassert>

#include "platform/content/ObjectPath.h"

namespace Platform {

// Checked when the template is read: the object exists and carries a component that is a T.
template <class T>
class ComponentPath {
 public:
  ComponentPath() = default;
  explicit ComponentPath(ObjectPath object) : _object(std::move(object)) {}

  const std::string& Path() const { return _object.Path(); }
  T& Resolve(const InstanceContext& context) const {
    T* found = _object.Resolve(context).template GetComponent<T>();
    assert(found && "a checked component path is missing from the copy");
    return *found;
  }

 private:
  ObjectPath _object;
};

}  // namespace Platform
