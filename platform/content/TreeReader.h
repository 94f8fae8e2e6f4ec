// Turns one object tree written in content into a Template: objects, components, children and template instances.
#pragma once

#include "platform/content/ContentNode.h"
#include "platform/scene/Template.h"

namespace Platform {

class ContentLibrary;
class TemplateScope;

// An object:   {"name", "active", "position", "rotation", "scale", "components": [...], "children": [...]}
// An instance: {"template": "Other", and optionally "name", "active", "position", "rotation", "scale"}
// A model:     {"model": "Officer", "node": "Officer", and optionally what an object has}: the model's
//              node and everything under it, with the entry's components and children added
class TreeReader {
 public:
  // Objects nest at most this deep in a finished tree, the trees that template instances bring in
  // included: building, checking and instancing a tree all recurse through it. Content nests about six.
  static constexpr int MaxDepth = 32;

  // `baseDepth`: how deep in the tree being built this one's root lands (an instance's place in it).
  explicit TreeReader(ContentLibrary& library, int baseDepth = 0) : _library(library), _baseDepth(baseDepth) {}

  // Reads the tree, checks every path its components hold, and rejects keys nothing read.
  Template ReadTree(const ContentNode& tree);
  // Levels of objects in a tree: 1 for an object without children.
  static int Height(const Template& tree);

 private:
  Template ReadObject(const ContentNode& node, int depth, TemplateScope& scope);
  Template ReadInstance(const ContentNode& node, int depth);
  static void ReadPose(const ContentNode& node, Template& target);
  static std::string ReadName(const ContentNode& nameNode);

  ContentLibrary& _library;
  int _baseDepth;
};

}  // namespace Platform
