// Recording references read from a tree and checking them once the tree is complete.
#include "platform/content/TemplateScope.h"

#include "platform/content/ComponentRegistry.h"

namespace Platform {

ObjectPath TemplateScope::ObjectAt(const ContentNode& pathNode) { return Expect(pathNode, nullptr); }

TemplateRef TemplateScope::TemplateNamed(const ContentNode& nameNode) {
  return _library.TemplateForReference(nameNode);
}

ObjectPath TemplateScope::Expect(const ContentNode& pathNode, TypeFilter fits) {
  std::string path = pathNode.AsString();
  if (path == ".") path.clear();
  _checks.push_back(PathCheck{pathNode, path, std::move(fits)});
  return ObjectPath(std::move(path));
}

void TemplateScope::CheckPaths(const Template& root) const {
  for (const PathCheck& check : _checks) Check(check, root);
}

// Walks the path the way Transform::Find will walk the copy (first child of that name), and also
// rejects a step where several children share the name: the author cannot have meant the first.
void TemplateScope::Check(const PathCheck& check, const Template& root) const {
  const Template* current = &root;
  std::string_view rest = check.path;
  std::string walked;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string segment(rest.substr(0, slash));
    const Template* next = nullptr;
    int matches = 0;
    for (const Template& child : current->children) {
      if (child.name != segment) continue;
      if (!next) next = &child;
      ++matches;
    }
    const std::string where = walked.empty() ? "the root" : "'" + walked + "'";
    if (!next)
      check.where.Fail("no object '" + check.path + "' in this tree: " + where + " has no child '" + segment + "'");
    if (matches > 1)
      check.where.Fail("'" + check.path + "' is ambiguous: " + where + " has " + std::to_string(matches) +
                       " children named '" + segment + "'");
    walked += (walked.empty() ? "" : "/") + segment;
    current = next;
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  if (!check.fits) return;
  std::string present;
  for (const ComponentSpec& spec : current->components) {
    const TypeProbe* probe = _library.Components().Probe(spec.type);
    if (probe && check.fits(*probe)) return;
    present += (present.empty() ? "" : ", ") + spec.type;
  }
  const std::string object = check.path.empty() ? "the root" : "'" + check.path + "'";
  check.where.Fail(object + " has no component of the referenced type (it has: " +
                   (present.empty() ? std::string("none") : present) + ")");
}

}  // namespace Platform
