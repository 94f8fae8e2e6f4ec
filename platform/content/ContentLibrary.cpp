// Reading the content folder, indexing names, and building templates and scenes on demand with loop checks.
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <system_error>

#include "platform/content/ContentError.h"
#include "platform/content/TreeReader.h"

namespace Platform {

namespace {

// What messages call the root folder: the path as the user gave it, or else the folder's own name
// ("content" for "/games/checkpoint/content/"). A trailing '/' is dropped either way.
std::string RootName(const std::filesystem::path& root, std::string shownAs) {
  if (shownAs.empty()) {
    std::filesystem::path normal = root.lexically_normal();
    if (normal.filename().empty()) normal = normal.parent_path();
    const std::string name = normal.filename().string();
    return name.empty() ? normal.string() : name;
  }
  while (shownAs.size() > 1 && shownAs.back() == '/') shownAs.pop_back();
  return shownAs;
}

// Whether `path` is a folder; nothing there is no error, but a path that cannot be examined is.
bool IsFolder(const std::filesystem::path& path, std::error_code& error) {
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) error.clear();
  return std::filesystem::is_directory(status);
}

// Every .json file under root/sub, sorted so that "first defined" means the same on every machine.
std::vector<ContentNode> ReadFolder(const std::filesystem::path& root, const std::string& rootName,
                                    const std::string& sub) {
  const std::filesystem::path folder = root / sub;
  const std::string shown = rootName + "/" + sub;
  // The error_code forms throughout: a path we cannot examine (a name too long, a symlink loop, a
  // folder we may not enter) is bad content, not a crash.
  std::error_code error;
  const bool present = IsFolder(folder, error);
  if (error) throw ContentError(shown, "", "cannot examine the folder: " + error.message());
  if (!present) return {};
  std::vector<std::filesystem::path> files;
  std::filesystem::path failed = folder;
  const std::filesystem::recursive_directory_iterator end;
  for (std::filesystem::recursive_directory_iterator it(folder, error); !error && it != end; it.increment(error)) {
    const bool file = it->is_regular_file(error);
    if (error) {
      failed = it->path();
      break;
    }
    if (file && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (error) {
    const std::string relative = failed.lexically_relative(folder).generic_string();
    throw ContentError(relative == "." ? shown : shown + "/" + relative, "", "cannot examine: " + error.message());
  }
  std::sort(files.begin(), files.end());
  std::vector<ContentNode> nodes;
  for (const auto& file : files)
    nodes.push_back(ContentNode::ReadFile(file, shown + "/" + file.lexically_relative(folder).generic_string()));
  return nodes;
}

// A scene is named by its file's path inside scenes/, without the extension ("levels/level1").
std::string SceneName(const ContentNode& file, const std::string& scenesFolder) {
  // With scenesFolder "content/scenes" (14 characters) the cut starts at 15, past the slash, and
  // leaves "levels/level1.json"; dropping the 5 characters of ".json" then gives "levels/level1".
  std::string name = file.Source().substr(scenesFolder.size() + 1);
  return name.substr(0, name.size() - std::string_view(".json").size());
}

}  // namespace

ContentLibrary::ContentLibrary(const std::filesystem::path& root, const ComponentRegistry& components,
                               std::string shownAs)
    : _components(components), _root(root), _rootName(RootName(root, std::move(shownAs))), _assets(Folder("assets")) {
  std::error_code error;
  const bool present = IsFolder(root, error);
  if (error) throw ContentError(_rootName, "", "cannot examine the content folder: " + error.message());
  if (!present) throw ContentError(_rootName, "", "no content folder at '" + root.string() + "'");
  for (const ContentNode& file : ReadFolder(root, _rootName, "templates")) IndexTemplates(file);
  for (const ContentNode& file : ReadFolder(root, _rootName, "scenes")) {
    if (!file.IsObject()) file.Fail("expected a scene: {\"objects\": [...]}");
    _scenes.emplace(SceneName(file, Folder("scenes")), SceneEntry{file, std::nullopt});
  }
  for (const ContentNode& file : ReadFolder(root, _rootName, "records")) IndexRecords(file);
  for (const ContentNode& file : ReadFolder(root, _rootName, "assets")) _assets.AddFile(file);
}

// Template names are unique across all files, not just within one. Files arrive sorted, so the
// error lands on the later definition and names the earlier file.
void ContentLibrary::IndexTemplates(const ContentNode& file) {
  if (!file.IsObject() && !file.IsArray()) file.Fail("expected an object tree or an array of them");
  const std::vector<ContentNode> trees = file.IsArray() ? file.Items() : std::vector<ContentNode>{file};
  for (const ContentNode& tree : trees) {
    const ContentNode nameNode = tree.Child("name");
    std::string name = nameNode.AsString();
    auto it = _templates.find(name);
    if (it != _templates.end())
      nameNode.Fail("template '" + name + "' is already defined in " + it->second.node.Source());
    // The empty Template is allocated now so that references can take its address before it is
    // built. Build assigns into this same object and must not replace it, or those references
    // would point at the wrong one.
    _templates.emplace(name, TemplateEntry{name, tree, std::make_shared<Platform::Template>(), false});
  }
}

void ContentLibrary::IndexRecords(const ContentNode& file) {
  if (!file.IsObject()) file.Fail("expected an object of named records");
  // One member at a time: a file of many records is not copied whole on the way into the index.
  file.EachMember([this](const std::string& name, ContentNode record) {
    auto it = _records.find(name);
    if (it != _records.end()) record.Fail("record '" + name + "' is already defined in " + it->second.Source());
    _records.emplace(name, std::move(record));
  });
}

ContentLibrary::TemplateEntry& ContentLibrary::FindTemplate(const ContentNode& nameNode) {
  const std::string name = nameNode.AsString();
  auto it = _templates.find(name);
  if (it == _templates.end()) nameNode.Fail("unknown template '" + name + "'");
  return it->second;
}

void ContentLibrary::Build(TemplateEntry& entry, const ContentNode* askedBy, int depth) {
  if (entry.built) return;
  const auto fail = [&](const std::string& message) {
    std::string chain;
    for (const std::string& name : _building) chain += name + " -> ";
    if (askedBy) askedBy->Fail(message + ": " + chain + entry.name);
    throw ContentError(entry.node.Source(), entry.node.Path(), message + ": " + chain + entry.name);
  };
  if (std::find(_building.begin(), _building.end(), entry.name) != _building.end())
    fail("template '" + entry.name + "' contains itself");
  // Each build waiting on another holds its readers on the stack.
  if (_building.size() >= static_cast<size_t>(TreeReader::MaxDepth))
    fail("templates instance one another deeper than " + std::to_string(TreeReader::MaxDepth) + " levels");
  _building.push_back(entry.name);
  // A failed build must leave the chain as it was, or the next lookup would report a false loop.
  struct Pop {
    std::vector<std::string>& chain;
    ~Pop() { chain.pop_back(); }
  } pop{_building};
  *entry.slot = TreeReader(*this, depth).ReadTree(entry.node);
  entry.built = true;
}

void ContentLibrary::BuildReferenced() {
  // Inside a build the queue is left alone; names stay in it until a call made with no build under
  // way.
  if (!_building.empty()) return;
  while (!_referenced.empty()) {
    // The name is taken out before building, because Build can append to _referenced and
    // invalidate a reference into it. A name queued twice does no harm: the second Build returns
    // at once.
    const std::string name = std::move(_referenced.back());
    _referenced.pop_back();
    Build(_templates.find(name)->second, nullptr);
  }
}

TemplateRef ContentLibrary::Template(std::string_view name) {
  auto it = _templates.find(name);
  if (it == _templates.end())
    throw ContentError(Folder("templates"), "", "no template named '" + std::string(name) + "'");
  Build(it->second, nullptr);
  BuildReferenced();
  return it->second.slot;
}

const Platform::Template& ContentLibrary::TemplateForInstance(const ContentNode& nameNode, int depth) {
  TemplateEntry& entry = FindTemplate(nameNode);
  Build(entry, &nameNode, depth);
  return *entry.slot;
}

TemplateRef ContentLibrary::TemplateForReference(const ContentNode& nameNode) {
  TemplateEntry& entry = FindTemplate(nameNode);
  // Only queues the name, so a loop of references never recurses through Build. BuildReferenced
  // fills the slot later.
  if (!entry.built) _referenced.push_back(entry.name);
  // A reference does not own its target: templates may refer to themselves or to each other, and
  // owning references would form cycles that are never freed. The library owns every template and
  // outlives everything built from them.
  return TemplateRef(std::shared_ptr<void>(), entry.slot.get());
}

// Names come out in the map's sorted order, not in file order.
std::vector<std::string> ContentLibrary::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _templates) names.push_back(name);
  return names;
}

std::vector<std::string> ContentLibrary::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _scenes) names.push_back(name);
  return names;
}

const std::vector<Platform::Template>& ContentLibrary::Scene(std::string_view name) {
  auto it = _scenes.find(name);
  if (it == _scenes.end()) throw ContentError(Folder("scenes"), "", "no scene named '" + std::string(name) + "'");
  SceneEntry& entry = it->second;
  if (!entry.roots) {
    // Collected in a local first: if a later tree throws, entry.roots stays empty and the next
    // call reads the scene afresh instead of returning part of it.
    std::vector<Platform::Template> roots;
    for (const ContentNode& tree : entry.node.Child("objects").Items())
      roots.push_back(TreeReader(*this).ReadTree(tree));
    // Must follow the reading of all the trees, since any key not read by now is reported as
    // unknown.
    entry.node.RejectUnreadKeys();
    entry.roots = std::move(roots);
    BuildReferenced();
  }
  return *entry.roots;
}

// The copy still shares the file's parsed document, so keys read through it are marked for every
// node of that file.
ContentNode ContentLibrary::RecordNode(std::string_view name) const {
  auto it = _records.find(name);
  if (it == _records.end()) throw ContentError(Folder("records"), "", "no record named '" + std::string(name) + "'");
  return it->second;
}

namespace {

constexpr const char* ModelExtensions[] = {".glb", ".gltf"};

}  // namespace

std::shared_ptr<const GltfModel> ContentLibrary::Model(const ContentNode& nameNode) {
  const std::string name = nameNode.AsString();
  if (auto it = _models.find(name); it != _models.end()) return it->second;
  std::error_code error;
  for (const char* extension : ModelExtensions) {
    const std::filesystem::path file = _root / "models" / (name + extension);
    if (name.empty() || name.find('/') != std::string::npos || !std::filesystem::is_regular_file(file, error)) continue;
    auto model = GltfModel::Load(file, Folder("models") + "/" + name + extension);
    _models.emplace(name, model);
    return model;
  }
  nameNode.Fail("no model named '" + name + "' (" + Folder("models") + "/" + name + ".glb)");
}

std::vector<std::string> ContentLibrary::ModelNames() const {
  std::vector<std::string> names;
  std::error_code error;
  const std::filesystem::path folder = _root / "models";
  if (!std::filesystem::is_directory(folder, error)) return names;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (std::find(std::begin(ModelExtensions), std::end(ModelExtensions), extension) != std::end(ModelExtensions))
      names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

Platform::Template ContentLibrary::ModelNode(const ContentNode& nameNode, const ContentNode& nodeNode) {
  const std::shared_ptr<const GltfModel> model = Model(nameNode);
  const std::string nodeName = nodeNode.AsString();
  const int node = model->FindNode(nodeName);
  if (node < 0) nodeNode.Fail("the model " + model->DisplayName() + " has no node named \"" + nodeName + "\"");
  try {
    return model->NodeTemplate(
        node, [&](const GltfModel::Mesh::PartMaterial& material) { return ModelMaterial(*model, material); });
  } catch (const ContentError& error) {
    // A bone outside the node is this entry's fault, not the file's: it chose the node. (A bad
    // content material it names is reported where that material is written.)
    if (error.File() != model->DisplayName()) throw;
    nodeNode.Fail(error.Message() + " (in " + error.File() + ")");
  }
}

std::shared_ptr<Material> ContentLibrary::ModelMaterial(const GltfModel& model,
                                                        const GltfModel::Mesh::PartMaterial& material) {
  // Content's own material of that name, so the game's stencil operations and tints reach the model.
  if (!material.name.empty() && _assets.Has<Material>(material.name))
    return std::const_pointer_cast<Material>(_assets.Get<Material>(material.name));
  const std::string key = model.DisplayName() + "/" + material.name;
  auto it = _modelMaterials.find(key);
  if (it == _modelMaterials.end())
    it = _modelMaterials.emplace(key, std::make_shared<Material>(material.name, material.colour)).first;
  return it->second;
}

void ContentLibrary::Validate() {
  for (auto& [name, entry] : _templates) Build(entry, nullptr);
  BuildReferenced();
  for (const auto& [name, entry] : _scenes) Scene(name);
  _assets.LoadAll();
  // A model no template uses yet is still read, so a broken export is caught before anyone needs it.
  for (const std::string& name : ModelNames()) Model(ContentNode(ContentJson(name), Folder("models")));
}

}  // namespace Platform
