// Named assets of pluggable kinds (materials, clips, sprites, ...), indexed from content and loaded once.
#pragma once

#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/ContentNode.h"

namespace Platform {

// An asset file is an object of kinds, each an object of named definitions:
//   {"material": {"Skin": {...}, "Glass": {...}}, "sprite": {"IconBag": {...}}}
// Names are unique within a kind. A kind's loader turns one definition into the shared asset.
class AssetCatalog {
 public:
  // `folder` names the asset folder in messages about names that exist nowhere ("content/assets").
  explicit AssetCatalog(std::string folder) : _folder(std::move(folder)) {}

  // Files may be added before or after the kinds they use are registered.
  void AddFile(const ContentNode& file);

  template <class T>
  void RegisterKind(std::string kind, std::function<std::shared_ptr<T>(const ContentNode&)> loader) {
    assert(!_kindOfType.contains(typeid(T)) && "an asset type can be registered as one kind only");
    _kindOfType.emplace(typeid(T), kind);
    RegisterErased(std::move(kind), [loader = std::move(loader)](const ContentNode& node) {
      return std::shared_ptr<const void>(loader(node));
    });
  }

  // ContentError naming the asset folder when no definition has that name.
  template <class T>
  std::shared_ptr<const T> Get(std::string_view name) {
    return std::static_pointer_cast<const T>(GetErased(KindOf<T>(), name, nullptr));
  }
  // For references from content: an unknown name fails at the node that holds it.
  template <class T>
  std::shared_ptr<const T> Get(const ContentNode& nameNode) {
    return std::static_pointer_cast<const T>(GetErased(KindOf<T>(), nameNode.AsString(), &nameNode));
  }

  // Whether a definition of that name exists; false too when no kind holds T.
  template <class T>
  bool Has(std::string_view name) const {
    auto kind = _kindOfType.find(typeid(T));
    return kind != _kindOfType.end() && HasErased(kind->second, name);
  }

  // Loads every definition and rejects kinds nobody registered.
  void LoadAll();

 private:
  using ErasedLoader = std::function<std::shared_ptr<const void>(const ContentNode&)>;
  struct Definition {
    ContentNode node;
    std::shared_ptr<const void> loaded;
    bool loading = false;  // set while its loader runs: a loader asking for its own asset is a cycle
  };
  struct Kind {
    ErasedLoader load;
    std::map<std::string, Definition, std::less<>> definitions;
  };

  template <class T>
  const std::string& KindOf() const {
    auto it = _kindOfType.find(typeid(T));
    assert(it != _kindOfType.end() && "asset type asked for before its kind was registered");
    return it->second;
  }
  void RegisterErased(std::string kind, ErasedLoader load);
  bool HasErased(const std::string& kind, std::string_view name) const;
  void Index(const std::string& kind, const ContentNode& definitions);
  std::shared_ptr<const void> GetErased(const std::string& kind, std::string_view name, const ContentNode* reference);
  std::shared_ptr<const void> Load(Definition& definition, const std::string& kind, std::string_view name);

  std::string _folder;
  std::vector<ContentNode> _files;
  std::map<std::string, Kind, std::less<>> _kinds;
  std::map<std::type_index, std::string> _kindOfType;
};

}  // namespace Platform
