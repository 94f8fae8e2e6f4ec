// What a component reader can reach while its template is read: paths inside the same tree, other templates, assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ComponentPath.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ObjectPath.h"
#include "platform/content/TypeProbe.h"
#include "platform/scene/Template.h"

namespace Platform {

// One scope per tree read from content (a template, or a root object of a scene). Paths are relative
// to that tree's root and are checked once the whole tree, nested template instances included, is read:
// a reader may point at a sibling that comes later in the file.
class TemplateScope {
 public:
  explicit TemplateScope(ContentLibrary& library) : _library(library) {}

  ContentLibrary& Library() const { return _library; }

  // A string path: "" or "." for the root, "Body/Hand" down the child names.
  ObjectPath ObjectAt(const ContentNode& pathNode);
  // As ObjectAt, and the object must carry a component that is a T.
  template <class T>
  ComponentPath<T> ComponentAt(const ContentNode& pathNode) {
    return ComponentPath<T>(Expect(pathNode, [](const TypeProbe& probe) { return probe.template IsA<T>(); }));
  }
  // Another template by name; it stays a template (a component may instantiate it later).
  TemplateRef TemplateNamed(const ContentNode& nameNode);
  template <class T>
  std::shared_ptr<const T> AssetNamed(const ContentNode& nameNode) {
    return _library.Assets().Get<T>(nameNode);
  }

  // Runs the recorded path checks against the finished tree; the first bad one fails at its node.
  void CheckPaths(const Template& root) const;

 private:
  using TypeFilter = std::function<bool(const TypeProbe&)>;
  struct PathCheck {
    ContentNode where;
    std::string path;
    TypeFilter fits;  // empty for plain object paths
  };

  ObjectPath Expect(const ContentNode& pathNode, TypeFilter fits);
  void Check(const PathCheck& check, const Template& root) const;

  ContentLibrary& _library;
  std::vector<PathCheck> _checks;
};

}  // namespace Platform
