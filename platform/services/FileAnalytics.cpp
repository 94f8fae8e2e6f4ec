// Analytics events as JSON lines in the data folder.
#include "platform/services/FileAnalytics.h"

#include <string>
#include <system_error>

namespace Platform {

namespace {

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Unknown";
}

// Whether the file holds text whose last line has no newline: an earlier run stopped mid-line.
bool EndsMidLine(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) == 0 || error)
    return false;
  std::ifstream in(file, std::ios::binary);
  char last = '\n';
  in.seekg(-1, std::ios::end);
  in.get(last);
  return in && last != '\n';
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path dataFolder, Mode mode, const Time* clock, DiagnosticSink diagnostics)
    : _path(std::move(dataFolder) / FileName), _mode(mode), _clock(clock), _diagnostics(std::move(diagnostics)) {}

void FileAnalytics::Initialize() {
  if (_mode == Mode::Disabled || _out.is_open()) return;
  std::error_code ignored;  // a folder that cannot be made shows up as the open failing, reported below
  std::filesystem::create_directories(_path.parent_path(), ignored);
  const bool tornLine = EndsMidLine(_path);
  _out.open(_path, std::ios::binary | std::ios::app);
  if (!_out && _diagnostics)
    _diagnostics("analytics: cannot open " + _path.string() + " for appending; events are not recorded");
  if (_out && tornLine) _out << '\n';
}

void FileAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view name) {
  if (!_out.is_open() || _writeFailed) return;
  nlohmann::ordered_json line;
  line["sequence"] = ++_sequence;
  line["status"] = StatusName(status);
  line["name"] = name;
  if (_clock) line["gameTime"] = _clock->time;
  // Replace, not throw, on a name that is not UTF-8: an event must never stop the game.
  _out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  _out.flush();  // each event on disk at once: a killed run keeps what it reported
  if (!_out) {
    _writeFailed = true;
    Report(_diagnostics, "analytics: cannot write to " + _path.string() +
                             " (is the disk full?); the rest of this run's events are not recorded");
  }
}

std::vector<nlohmann::ordered_json> FileAnalytics::ReadEvents(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> events;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    nlohmann::ordered_json event = nlohmann::ordered_json::parse(line, nullptr, false);
    if (event.is_object()) events.push_back(std::move(event));
  }
  return events;
}

}  // namespace Platform
