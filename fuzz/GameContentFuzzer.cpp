// Fuzzes the game's own content loading: one file of the real content folder replaced by any bytes.
//
// An input is a content path on its first line and the file's new bytes after it, e.g.
// "records/ProjectConfig.json\n{...}". A path naming one of the game's files replaces it; any other path
// adds a file to the folder it starts with (templates/ when it starts with none of the four). The game's
// loader then reads and checks everything as at start; only ContentError may come out. fuzz/run seeds it
// with every real content file under its own path.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "app/GameContent.h"
#include "platform/content/ContentError.h"

namespace {

namespace fs = std::filesystem;

// A copy of the real content folder for the whole run, with one file changed at a time.
class GameContentCopy {
 public:
  GameContentCopy() {
    std::string pattern = (fs::temp_directory_path() / "checkpoint-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    _root = fs::path(pattern) / "content";
    fs::copy(CHECKPOINT_SOURCE_CONTENT, _root, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(_root)) {
      if (entry.is_regular_file())
        _originals.emplace(fs::relative(entry.path(), _root).generic_string(), Read(entry.path()));
    }
  }
  ~GameContentCopy() {
    std::error_code ignored;
    fs::remove_all(_root.parent_path(), ignored);
  }

  // Puts back what the previous input changed, then writes this one's bytes.
  void Replace(std::string_view path, std::string_view bytes) {
    Restore();
    _changed = _originals.contains(path) ? std::string(path) : NewFileFor(path);
    std::ofstream(_root / _changed, std::ios::binary | std::ios::trunc) << bytes;
  }

  const fs::path& Root() const { return _root; }

 private:
  static constexpr std::array<std::string_view, 4> Folders{"templates", "scenes", "records", "assets"};

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::string NewFileFor(std::string_view path) {
    for (std::string_view folder : Folders) {
      if (path.starts_with(folder)) return std::string(folder) + "/fuzzed.json";
    }
    return "templates/fuzzed.json";
  }

  void Restore() {
    if (_changed.empty()) return;
    if (const auto original = _originals.find(_changed); original != _originals.end()) {
      std::ofstream(_root / _changed, std::ios::binary | std::ios::trunc) << original->second;
    } else {
      std::error_code ignored;
      fs::remove(_root / _changed, ignored);
    }
    _changed.clear();
  }

  fs::path _root;
  std::map<std::string, std::string, std::less<>> _originals;  // content path -> bytes
  std::string _changed;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GameContentCopy content;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  if (lineEnd == std::string_view::npos) return 0;
  content.Replace(input.substr(0, lineEnd), input.substr(lineEnd + 1));
  try {
    const Tarvello::GameContent game(content.Root());
  } catch (const Platform::ContentError&) {
    // The one way bad content may end.
  }
  return 0;
}
