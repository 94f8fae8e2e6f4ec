// Fuzzes the content loader: any bytes as one content file must end in success or a ContentError, nothing else.
//
// The first byte picks the folder the rest is written to: 't' templates, 's' scenes, 'r' records,
// 'a' assets (any other byte picks by its value mod 4). fuzz/run builds its seeds from content/ that way.
// Any other exception escaping, a sanitizer report, a crash or a hang is a finding.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace {

namespace fs = std::filesystem;

// Stand-ins for the game's component and asset types, one for each kind of field and reference content
// can hold: numbers and vectors, object and component paths, templates and assets.
struct Marker : Platform::Component {};
struct Material {
  glm::vec4 color{1.0f};
};
struct Clip {
  fs::path file;
};
struct Mover : Platform::Component {
  float speed = 0.0f;
  glm::vec3 offset{0.0f};
  Platform::GameObject* aim = nullptr;
  Marker* marker = nullptr;
  Platform::TemplateRef spawn;
  std::shared_ptr<const Material> material;
};

Platform::ComponentRegistry MakeRegistry() {
  Platform::ComponentRegistry registry;
  registry.Register<Marker>("Marker");
  registry.Register<Mover>("Mover", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const float speed = entry.Float("speed", 1.0f);
    const glm::vec3 offset = entry.Vec3("offset", glm::vec3(0.0f));
    std::optional<Platform::ObjectPath> aim;
    if (auto node = entry.Optional("aim")) aim = scope.ObjectAt(*node);
    std::optional<Platform::ComponentPath<Marker>> marker;
    if (auto node = entry.Optional("marker")) marker = scope.ComponentAt<Marker>(*node);
    Platform::TemplateRef spawn;
    if (auto node = entry.Optional("spawn")) spawn = scope.TemplateNamed(*node);
    std::shared_ptr<const Material> material;
    if (auto node = entry.Optional("material")) material = scope.AssetNamed<Material>(*node);
    return [=](Mover& mover, const Platform::InstanceContext& copy) {
      mover.speed = speed;
      mover.offset = offset;
      if (aim) mover.aim = &aim->Resolve(copy);
      if (marker) mover.marker = &marker->Resolve(copy);
      mover.spawn = spawn;
      mover.material = material;
    };
  });
  return registry;
}

// A content folder for the whole run: one fuzzed file at a time beside a fixed asset file (so fuzzed
// templates and scenes can name a material) and the sound file assets may point at.
class ContentRoot {
 public:
  static constexpr std::array<std::string_view, 4> Folders{"templates", "assets", "records", "scenes"};

  ContentRoot() {
    std::string pattern = (fs::temp_directory_path() / "checkpoint-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    _path = fs::path(pattern) / "content";
    for (std::string_view folder : Folders) fs::create_directories(_path / folder);
    std::ofstream(_path / "assets" / "beep.wav", std::ios::binary) << "RIFF";
    std::ofstream(_path / "assets" / "base.json", std::ios::binary)
        << R"({"material": {"Steel": {"color": "#8899aa"}}, "clip": {"Beep": {"file": "beep.wav"}}})";
  }
  ~ContentRoot() {
    std::error_code ignored;
    fs::remove_all(_path.parent_path(), ignored);
  }

  // Leaves `bytes` as the only content file, in the folder `selector` picks.
  void Write(uint8_t selector, std::string_view bytes) {
    std::error_code ignored;
    if (!_current.empty()) fs::remove(_current, ignored);
    _current = _path / Folders[selector % Folders.size()] / "fuzzed.json";
    std::ofstream(_current, std::ios::binary) << bytes;
  }

  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
  fs::path _current;
};

// Reads everything the way the game does at start, then builds every scene, so the per-copy steps run too.
void LoadEverything(const fs::path& root, const Platform::ComponentRegistry& registry) {
  Platform::ContentLibrary library(root, registry);
  library.RegisterAssetKind<Material>("material", [](const Platform::ContentNode& node) {
    return std::make_shared<Material>(Material{node.Color("color")});
  });
  library.RegisterAssetKind<Clip>(
      "clip", [](const Platform::ContentNode& node) { return std::make_shared<Clip>(Clip{node.FilePath("file")}); });
  library.Validate();
  Platform::World world;
  for (const std::string& name : library.SceneNames()) {
    for (const Platform::Template& root : library.Scene(name)) world.Instantiate(root);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Platform::ComponentRegistry registry = MakeRegistry();
  static ContentRoot root;
  if (size == 0) return 0;
  root.Write(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    LoadEverything(root.Path(), registry);
  } catch (const Platform::ContentError&) {
    // The one way bad content may end.
  }
  return 0;
}
