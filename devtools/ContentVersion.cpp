// Hashing a content folder.
#include "devtools/ContentVersion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace Tarvello {

namespace {

// Hashes a folder into one text. FilesUnder lists the regular files as sorted relative paths, and
// Of feeds each path and content through one running Fnv1a, whose hex form is the result. Any
// renamed, added or altered file therefore feeds other bytes in.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      // Without the cast, a byte of 0x80 or above would sign-extend where char is signed and
      // disturb the upper bits.
      _hash ^= static_cast<unsigned char>(c);
      _hash *= 0x100000001b3ull;
    }
  }
  std::string Hex() const {
    // Sixteen digits and the terminating zero; the padding keeps leading zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_hash));
    return text;
  }

 private:
  uint64_t _hash = 0xcbf29ce484222325ull;
};

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(folder));
  // Directory order depends on the file system: sort, so two copies of the content agree.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string ContentVersion::Of(const std::filesystem::path& folder) {
  Fnv1a hash;
  for (const std::filesystem::path& file : FilesUnder(folder)) {
    hash.Add(file.generic_string());
    // The explicit length matters: built from the literal alone, the view would stop at the zero
    // byte and be empty.
    hash.Add(std::string_view("\0", 1));
    std::ifstream in(folder / file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    hash.Add(std::to_string(bytes.size()));
    hash.Add(bytes);
  }
  return hash.Hex();
}

}  // namespace Tarvello
