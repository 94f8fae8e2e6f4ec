// Everything under a content folder: templates, scenes, tuning records and named assets, read and checked at start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AssetCatalog.h"
#include "platform/content/ContentNode.h"
#include "platform/content/GltfModel.h"
#include "platform/scene/Template.h"

namespace Platform {

class ComponentRegistry;

// Layout of the folder (docs/content.md has the file formats):
//   templates/**/*.json   object trees, one per file or an array of them, named by their "name"
//   scenes/**/*.json      {"objects": [trees]}; a scene is named by its path without ".json"
//   records/**/*.json     {"RecordName": value, ...}: tuning the game reads into its own structs
//   assets/**/*.json      {"kind": {"AssetName": definition}}; other files there are what assets point at
//   models/*.glb          glTF models, named by file name without the extension; read when first named
// Every call that reads content may throw ContentError; nothing else escapes for bad content.
class ContentLibrary {
 public:
  // Parses every file and indexes the names; templates, scenes and assets are built on first use.
  // `shownAs` is how messages name the root (the path as the user typed it); empty: the folder's name.
  ContentLibrary(const std::filesystem::path& root, const ComponentRegistry& components, std::string shownAs = "");
  // A copy would share half-built templates with the original; moving is fine.
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;
  ContentLibrary(ContentLibrary&&) = default;

  const ComponentRegistry& Components() const { return _components; }
  AssetCatalog& Assets() { return _assets; }

  template <class T>
  void RegisterAssetKind(std::string kind, std::function<std::shared_ptr<T>(const ContentNode&)> loader) {
    _assets.RegisterKind<T>(std::move(kind), std::move(loader));
  }
  template <class T>
  std::shared_ptr<const T> Asset(std::string_view name) {
    return _assets.Get<T>(name);
  }

  // The finished template, and every template it refers to.
  TemplateRef Template(std::string_view name);

  // The model models/<name>.glb (or .gltf), read once; a name with no file fails at `nameNode`.
  std::shared_ptr<const GltfModel> Model(const ContentNode& nameNode);
  // The node `nodeNode` names in that model, and everything under it, as a template; materials named
  // as content materials are those, the others are made from the model's colours (one per name).
  Platform::Template ModelNode(const ContentNode& nameNode, const ContentNode& nodeNode);
  // Every model file in models/, by name.
  std::vector<std::string> ModelNames() const;

  std::vector<std::string> TemplateNames() const;
  std::vector<std::string> SceneNames() const;
  // The root objects of a scene, in file order.
  const std::vector<Platform::Template>& Scene(std::string_view name);

  const ContentJson& Record(std::string_view name) const { return RecordNode(name).Json(); }
  ContentNode RecordNode(std::string_view name) const;
  // Runs `read` on the record, then rejects any key it left unread, so a misspelt tuning field is an error.
  template <class Read>
  auto ReadRecord(std::string_view name, Read read) const {
    const ContentNode node = RecordNode(name);
    auto value = read(node);
    node.RejectUnreadKeys();
    return value;
  }

  // Builds every template and scene and loads every asset: the first fault throws (`--check-content`).
  void Validate();

 private:
  friend class TemplateScope;
  friend class TreeReader;

  struct TemplateEntry {
    std::string name;
    ContentNode node;
    std::shared_ptr<Platform::Template> slot;  // handed out before it is filled, to references
    bool built = false;
  };
  struct SceneEntry {
    ContentNode node;
    std::optional<std::vector<Platform::Template>> roots;
  };

  void IndexTemplates(const ContentNode& file);
  void IndexRecords(const ContentNode& file);
  TemplateEntry& FindTemplate(const ContentNode& nameNode);
  // Fails at `askedBy` when the template is already being built further up: it would contain itself;
  // or when builds nest more than TreeReader::MaxDepth deep. `depth`: where its root lands in the
  // tree that asked for it.
  void Build(TemplateEntry& entry, const ContentNode* askedBy, int depth = 0);
  // Builds the templates components referred to, once no build is under way (so a reference back to
  // a template being built is not mistaken for the template containing itself).
  void BuildReferenced();
  // For instance nodes: the finished template, to be copied into the tree being read `depth` levels down.
  const Platform::Template& TemplateForInstance(const ContentNode& nameNode, int depth);
  // For references held by components: the template's handle, possibly still being filled.
  TemplateRef TemplateForReference(const ContentNode& nameNode);
  std::string Folder(std::string_view sub) const { return _rootName + "/" + std::string(sub); }
  std::shared_ptr<Material> ModelMaterial(const GltfModel& model, const GltfModel::Mesh::PartMaterial& material);

  const ComponentRegistry& _components;
  std::filesystem::path _root;
  std::string _rootName;  // how messages name the root folder ("content", or the path given)
  std::map<std::string, TemplateEntry, std::less<>> _templates;
  std::map<std::string, SceneEntry, std::less<>> _scenes;
  std::map<std::string, ContentNode, std::less<>> _records;
  AssetCatalog _assets;
  std::map<std::string, std::shared_ptr<const GltfModel>, std::less<>> _models;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> _modelMaterials;  // "model/material"
  std::vector<std::string> _building;    // templates under construction, outermost first
  std::vector<std::string> _referenced;  // referred to by components, not built yet
};

}  // namespace Platform
