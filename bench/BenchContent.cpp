// Writing the benchmarks' content folder.
#include "BenchContent.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Spinner.h"

namespace CheckpointBench {

namespace {

namespace fs = std::filesystem;

// Generates JSON content in a fresh temp directory and registers the Spinner component its
// template names, so a content library can be built from the root and the registry. The destructor
// removes the directory again.
constexpr const char* CrateTemplate = R"({
  "name": "Crate",
  "components": [{"type": "Spinner", "degreesPerSecond": 45}],
  "children": [
    {"name": "Lid", "position": [0, 0.5, 0], "components": [{"type": "Spinner"}]},
    {"name": "Body", "scale": [1, 0.8, 1], "children": [{"name": "Label", "position": [0, 0, 0.51]}]}
  ]
})";

constexpr const char* Tuning = R"({"CrateTuning": {"spacing": 1.5, "rows": 10}})";

std::string SceneText(int crates) {
  std::string text = R"({"objects": [{"name": "Floor"})";
  for (int i = 0; i < crates; ++i) {
    // Rows of ten: crate 23 lands at x 3, z 2. The leading comma relies on the floor object coming
    // first.
    text += R"(, {"template": "Crate", "name": "Crate)" + std::to_string(i) + R"(", "position": [)" +
            std::to_string(i % 10) + ", 0, " + std::to_string(i / 10) + "]}";
  }
  return text + "]}";
}

std::string BulkRecords(int records) {
  std::string text = "{";
  for (int i = 0; i < records; ++i)
    text += std::string(i ? ",\n" : "\n") + R"(  "Lane)" + std::to_string(i) + R"(": {"speed": )" +
            std::to_string(i % 7) + R"(.5, "label": "lane number )" + std::to_string(i) +
            R"(", "open": true, "slots": [1, 2, 3]})";
  return text + "\n}\n";
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

BenchContent::BenchContent(int crates, int bulkRecords) {
  // mkdtemp overwrites the six trailing X's in place, so the string must be writable and end with
  // them.
  std::string pattern = (fs::temp_directory_path() / "checkpoint-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  _root = fs::path(pattern) / "content";
  Write(_root / "templates" / "crate.json", CrateTemplate);
  Write(_root / "scenes" / (std::string(SceneName) + ".json"), SceneText(crates));
  Write(_root / "records" / "tuning.json", Tuning);
  if (bulkRecords > 0) Write(BulkFile(), BulkRecords(bulkRecords));
  _components.Register<Spinner>("Spinner", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    // Read once per template entry, then applied to each instance by the returned function. The
    // crate gets its 45, while the lid gives no speed and falls back to 90.
    const float speed = entry.Float("degreesPerSecond", 90.0f);
    return [speed](Spinner& spinner, const Platform::InstanceContext&) { spinner.degreesPerSecond = speed; };
  });
}

BenchContent::~BenchContent() {
  std::error_code ignored;
  // Removes the parent, since the root is the content folder inside the temp directory; the error
  // code keeps file-system errors from throwing out of the destructor.
  fs::remove_all(_root.parent_path(), ignored);
}

}  // namespace CheckpointBench
