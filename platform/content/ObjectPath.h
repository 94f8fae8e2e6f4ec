// A reference from content to an object inside the same template tree, by a path of child names.
#pragma once

#include <string>

#include "platform/scene/Template.h"

namespace Platform {

// Checked against the tree when the template is read, so resolving it on a fresh copy always finds
// that copy's object. "" is the template's root; "Body/Hand" walks child names down from it.
class ObjectPath {
 public:
  ObjectPath() = default;
  explicit ObjectPath(std::string path) : _path(std::move(path)) {}

  const std::string& Path() const { return _path; }
  GameObject& Resolve(const InstanceContext& context) const;

 private:
  std::string _path;
};

}  // namespace Platform
