// Reading object trees: plain objects recurse, instance nodes copy another finished template.
#include "platform/content/TreeReader.h"

#include <algorithm>
#include <string>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/TemplateScope.h"

namespace Platform {

namespace {

std::string TooDeep() {
  return "objects nest deeper than " + std::to_string(TreeReader::MaxDepth) +
         " levels here (children, and the trees of template instances)";
}

}  // namespace

Template TreeReader::ReadTree(const ContentNode& tree) {
  TemplateScope scope(_library);
  Template root = ReadObject(tree, 0, scope);
  // Only now is the whole tree known: a reader may point at a sibling written after it.
  scope.CheckPaths(root);
  tree.RejectUnreadKeys();
  return root;
}

int TreeReader::Height(const Template& tree) {
  int children = 0;
  for (const Template& child : tree.children) children = std::max(children, Height(child));
  return children + 1;
}

Template TreeReader::ReadObject(const ContentNode& node, int depth, TemplateScope& scope) {
  if (_baseDepth + depth >= MaxDepth) node.Fail(TooDeep());
  if (node.Has("template")) return ReadInstance(node, depth);
  Template object;
  if (node.Has("model")) {
    // A model's node keeps its own name and pose unless the entry gives them; what the entry adds
    // goes on after the model's own components and children.
    object = _library.ModelNode(node.Child("model"), node.Child("node"));
    if (auto name = node.Optional("name")) object.name = ReadName(*name);
  } else {
    object.name = ReadName(node.Child("name"));
  }
  ReadPose(node, object);
  if (auto components = node.Optional("components"))
    for (const ContentNode& entry : components->Items())
      object.components.push_back(_library.Components().Read(entry, scope, depth));
  if (auto children = node.Optional("children"))
    for (const ContentNode& child : children->Items()) object.children.push_back(ReadObject(child, depth + 1, scope));
  return object;
}

// The copy keeps the other template's own scope: its components resolve their paths from its root.
Template TreeReader::ReadInstance(const ContentNode& node, int depth) {
  const ContentNode nameNode = node.Child("template");
  const Template& source = _library.TemplateForInstance(nameNode, _baseDepth + depth);
  // Built elsewhere first, the template was measured on its own: here it hangs `depth` levels down.
  if (_baseDepth + depth + Height(source) > MaxDepth) nameNode.Fail(TooDeep());
  Template instance = source;
  if (auto name = node.Optional("name")) instance.name = ReadName(*name);
  ReadPose(node, instance);
  return instance;
}

void TreeReader::ReadPose(const ContentNode& node, Template& target) {
  target.active = node.Bool("active", target.active);
  target.position = node.Vec3("position", target.position);
  target.rotation = node.Euler("rotation", target.rotation);
  target.scale = node.Vec3("scale", target.scale);
}

// Paths are made of names, so a name must be one non-empty step of a path.
std::string TreeReader::ReadName(const ContentNode& nameNode) {
  std::string name = nameNode.AsString();
  if (name.empty() || name == "." || name.find('/') != std::string::npos)
    nameNode.Fail("an object name must be non-empty, not \".\", and without '/'");
  return name;
}

}  // namespace Platform
