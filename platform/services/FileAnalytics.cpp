// Analytics events as JSON lines in the data folder.
#include "platform/services/FileAnalytics.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace Platform {

namespace {

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "Unknown";
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path dataFolder, Mode mode, const Time* clock, DiagnosticSink diagnostics)
    : _path(std::move(dataFolder) / FileName), _mode(mode), _clock(clock), _diagnostics(std::move(diagnostics)) {}

void FileAnalytics::Initialize() {
  if (_mode == Mode::Disabled || _out.is_open()) return;
  std::error_code ignored;  // a folder that cannot be made shows up as the open failing, reported below
  std::filesystem::create_directories(_path.parent_path(), ignored);
  _out.open(_path, std::ios::binary | std::ios::app);
  if (!_out && _diagnostics) _diagnostics("analytics: cannot open " + _path.string() + " for appending; events are not recorded");
}

void FileAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view name) {
  if (!_out.is_open()) return;
  nlohmann::ordered_json line;
  line["sequence"] = ++_sequence;
  line["status"] = StatusName(status);
  line["name"] = name;
  if (_clock) line["gameTime"] = _clock->time;
  // Replace, not throw, on a name that is not UTF-8: an event must never stop the game.
  _out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  _out.flush();  // each event on disk at once: a killed run keeps what it reported
}

}  // namespace Platform
