// A throwaway content folder written by a test: files go under <temp>/<test>/content and vanish afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class ContentFixture {
 public:
  ContentFixture() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "checkpoint-content-" + std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are named "Suite/Case/0"
    _base = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_base);
    std::filesystem::create_directories(Root());
  }
  ~ContentFixture() { std::filesystem::remove_all(_base); }
  ContentFixture(const ContentFixture&) = delete;
  ContentFixture& operator=(const ContentFixture&) = delete;

  std::filesystem::path Root() const { return _base / "content"; }

  // `relative` is inside the content folder, e.g. "templates/turret.json".
  void Write(std::string_view relative, std::string_view text) const {
    const auto file = Root() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path _base;
};
