// Indexing asset definitions by kind and name, loading each once, and catching loops between loaders.
#include "platform/content/AssetCatalog.h"

#include "platform/content/ContentError.h"

namespace Platform {

// Builds an index of definitions from files and loaders that may arrive in either order: adding a
// file indexes it under the kinds registered so far, and registering a kind goes back over the
// files kept. Indexing only records nodes; a loader runs at the first lookup or in LoadAll, and
// its result is kept for later lookups. LoadAll belongs after the last registration, because it
// rejects kinds that have no loader.
void AssetCatalog::AddFile(const ContentNode& file) {
  if (!file.IsObject()) file.Fail("expected an object of asset kinds, e.g. {\"material\": {...}}");
  _files.push_back(file);
  for (const auto& [kind, entry] : _kinds)
    if (auto definitions = file.Optional(kind)) Index(kind, *definitions);
}

void AssetCatalog::RegisterErased(std::string kind, ErasedLoader load) {
  assert(!_kinds.contains(kind) && "asset kind registered twice");
  auto& entry = _kinds[kind];
  entry.load = std::move(load);
  for (const ContentNode& file : _files)
    if (auto definitions = file.Optional(kind)) Index(kind, *definitions);
}

void AssetCatalog::Index(const std::string& kind, const ContentNode& definitions) {
  auto& known = _kinds.at(kind).definitions;
  for (auto& [name, node] : definitions.Members()) {
    auto it = known.find(name);
    if (it != known.end()) node.Fail(kind + " '" + name + "' is already defined in " + it->second.node.Source());
    known.emplace(name, Definition{node, nullptr, false});
  }
}

// Answers from the index alone, so nothing is loaded, and an unregistered kind is simply false.
bool AssetCatalog::HasErased(const std::string& kind, std::string_view name) const {
  auto it = _kinds.find(kind);
  return it != _kinds.end() && it->second.definitions.find(name) != it->second.definitions.end();
}

std::shared_ptr<const void> AssetCatalog::GetErased(const std::string& kind, std::string_view name,
                                                    const ContentNode* reference) {
  // Unlike in HasErased, the kind must be registered: at() throws std::out_of_range otherwise.
  auto& definitions = _kinds.at(kind).definitions;
  auto it = definitions.find(name);
  if (it == definitions.end()) {
    const std::string message = "no " + kind + " named '" + std::string(name) + "'";
    // Failing on the referring node points the error at the place that used the name.
    if (reference) reference->Fail(message);
    throw ContentError(_folder, "", message);
  }
  return Load(it->second, kind, name);
}

std::shared_ptr<const void> AssetCatalog::Load(Definition& definition, const std::string& kind, std::string_view name) {
  if (definition.loaded) return definition.loaded;
  // If A's loader looks up B and B's looks up A, the second Load of A finds the flag still set and
  // fails here.
  if (definition.loading) definition.node.Fail(kind + " '" + std::string(name) + "' refers back to itself");
  definition.loading = true;
  // The flag must not stay set when the loader fails, or a later lookup would report a false loop.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{definition.loading};
  auto loaded = _kinds.at(kind).load(definition.node);
  assert(loaded && "an asset loader returned nothing; it should fail on its node instead");
  // Only after the loader has run is it known which keys it read; checking before the result is
  // stored keeps a rejected definition out of the cache.
  definition.node.RejectUnreadKeys();
  definition.loaded = std::move(loaded);
  return definition.loaded;
}

void AssetCatalog::LoadAll() {
  for (const ContentNode& file : _files) {
    for (const auto& [kind, definitions] : file.Members()) {
      if (_kinds.contains(kind)) continue;
      std::string known;
      for (const auto& [name, entry] : _kinds) known += (known.empty() ? "" : ", ") + name;
      definitions.Fail("unknown asset kind (known kinds: " + (known.empty() ? std::string("none") : known) + ")");
    }
  }
  // Assets already loaded as another's dependency return at once, so the order does not matter.
  for (auto& [kind, entry] : _kinds)
    for (auto& [name, definition] : entry.definitions) Load(definition, kind, name);
}

}  // namespace Platform
