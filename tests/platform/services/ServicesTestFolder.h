// A fresh empty folder per test under the test temp dir, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// Gives a test its own folder, named after the running test and emptied on construction, with
// Write to fill it. Two instances alive in one test would share the same path.
class ServicesTestFolder {
 public:
  ServicesTestFolder() {
    // Null when no test is running, so construct this inside a test or its fixture.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would turn into nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    _path = std::filesystem::path(::testing::TempDir()) / "checkpoint-services" / name;
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ServicesTestFolder() {
    // Cleanup errors are dropped, as a throw from a destructor would end the whole run.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ServicesTestFolder(const ServicesTestFolder&) = delete;
  ServicesTestFolder& operator=(const ServicesTestFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  void Write(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << text;
  }

 private:
  std::filesystem::path _path;
};
