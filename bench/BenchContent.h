// A small generated content folder for the benchmarks: one crate template, a scene of crates, a tuning record.
#pragma once

#include <filesystem>

#include "platform/content/ComponentRegistry.h"

namespace CheckpointBench {

// The folder lives in the temp directory for the life of the object. The scene "Simple" holds `crates`
// instances of a crate of a few objects, each with a spinner, laid out on a grid.
class BenchContent {
 public:
  explicit BenchContent(int crates);
  ~BenchContent();
  BenchContent(const BenchContent&) = delete;
  BenchContent& operator=(const BenchContent&) = delete;

  const std::filesystem::path& Root() const { return _root; }
  const Platform::ComponentRegistry& Components() const { return _components; }
  static constexpr const char* SceneName = "Simple";

 private:
  std::filesystem::path _root;
  Platform::ComponentRegistry _components;
};

}  // namespace CheckpointBench
