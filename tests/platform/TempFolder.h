// A fresh folder per test, removed afterwards even if the test made parts of it read-only.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <stdlib.h>

namespace PlatformTests {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "checkpoint-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp failed for " << pattern;
    }
    _path = pattern;
    // Open to everyone so tests that drop root privileges in a child can still get in.
    std::filesystem::permissions(_path, std::filesystem::perms::all);
  }

  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::permissions(_path, fs::perms::all, error);
    for (auto entry = fs::recursive_directory_iterator(_path, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
      if (entry->is_directory(error) && !entry->is_symlink(error)) {
        fs::permissions(entry->path(), fs::perms::all, error);
      }
    }
    fs::remove_all(_path, error);
  }

  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace PlatformTests
