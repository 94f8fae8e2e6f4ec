// A throwaway content folder written by a test: files go under a fresh temporary folder's content/ and vanish
// afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/TempFolder.h"

// The folder is unique to this fixture, not named after the test: the same test run by another build at
// the same moment (or repeated in parallel) must never write or remove this one's files.
class ContentFixture {
 public:
  ContentFixture() { std::filesystem::create_directories(Root()); }

  std::filesystem::path Root() const { return _base / "content"; }

  // `relative` is inside the content folder, e.g. "templates/turret.json".
  void Write(std::string_view relative, std::string_view text) const {
    const auto file = Root() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  PlatformTests::TempFolder _base;
};
