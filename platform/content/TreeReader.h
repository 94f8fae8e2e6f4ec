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
  explicit TreeReader(ContentLibrary& library) : _library(library) {}

  // Reads the tree, checks every path its components hold, and rejects keys nothing read.
  Template ReadTree(const ContentNode& tree);

 private:
  Template ReadObject(const ContentNode& node, int depth, TemplateScope& scope);
  Template ReadInstance(const ContentNode& node);
  static void ReadPose(const ContentNode& node, Template& target);
  static std::string ReadName(const ContentNode& nameNode);

  ContentLibrary& _library;
};

}  // namespace Platform
