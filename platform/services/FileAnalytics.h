// Analytics kept on the desktop: one JSON line per event appended to analytics.jsonl in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/IAnalytics.h"

namespace Platform {

// A line reads {"sequence":1,"status":"Start","name":"Level_1","gameTime":2.5}: the sequence number
// counts this run's events from 1, and gameTime is there when a clock was given. Nothing depends on the
// wall clock, so a replayed headless run writes the same bytes.
class FileAnalytics : public IAnalytics {
 public:
  enum class Mode { Write, Disabled };  // Disabled: the --no-analytics run, nothing is written
  static constexpr const char* FileName = "analytics.jsonl";

  FileAnalytics(std::filesystem::path dataFolder, Mode mode, const Time* clock, DiagnosticSink diagnostics = {});

  // Opens the file for appending (earlier runs' lines stay). A file that cannot be opened is reported
  // once; the game then runs on without analytics. When an earlier run was cut off mid-line (a full
  // disk, a kill), this run's lines start on a line of their own.
  void Initialize() override;
  // A write that fails (a full disk) is reported once, and the run writes no more: a later line after a
  // torn one would not read.
  void ProgressionEvent(ProgressionStatus status, std::string_view name) override;

  const std::filesystem::path& FilePath() const { return _path; }

  // The events of a file, in order. A line that does not read (one cut off by a full disk or a kill) is
  // skipped; a missing file has none.
  static std::vector<nlohmann::ordered_json> ReadEvents(const std::filesystem::path& file);

 private:
  std::filesystem::path _path;
  Mode _mode;
  const Time* _clock;
  DiagnosticSink _diagnostics;
  std::ofstream _out;
  bool _writeFailed = false;
  int64_t _sequence = 0;
};

}  // namespace Platform
