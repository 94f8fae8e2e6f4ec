// The content version of a folder: one hash over every file's path and bytes, to tell recordings of other content.
#pragma once

#include <filesystem>
#include <string>

namespace Tarvello {

class ContentVersion {
 public:
  // 16 hex digits of FNV-1a (64 bits) over the files in path order, each as its path relative to
  // `folder`, a zero byte, its size and its bytes; the same files anywhere give the same version.
  // A folder that cannot be read counts as empty.
  static std::string Of(const std::filesystem::path& folder);
};

}  // namespace Tarvello
