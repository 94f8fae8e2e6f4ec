// A small generated content folder for the benchmarks: one crate template, a scene of crates, a tuning record.
#pragma once

#include <filesystem>

#include "platform/content/ComponentRegistry.h"

namespace CheckpointBench {

// The folder lives in the temp directory for the life of the object. The scene "Simple" holds `crates`
// instances of a crate of a few objects, each with a spinner, laid out on a grid. `bulkRecords` more
// records of a few fields each go into records/bulk.json, as a generated table of tuning would.
class BenchContent {
 public:
  explicit BenchContent(int crates, int bulkRecords = 0);
  ~BenchContent();
  BenchContent(const BenchContent&) = delete;
  BenchContent& operator=(const BenchContent&) = delete;

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path BulkFile() const { return _root / "records" / "bulk.json"; }
  const Platform::ComponentRegistry& Components() const { return _components; }
  static constexpr const char* SceneName = "Simple";

 private:
  std::filesystem::path _root;
  Platform::ComponentRegistry _components;
};

}  // namespace CheckpointBench
