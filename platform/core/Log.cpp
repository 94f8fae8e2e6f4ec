// Diagnostic log: level filter, stderr output and sink fan-out.
#include "platform/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Platform {

Log::Log(bool writeToStderr) : _writeToStderr(writeToStderr) {}

void Log::Info(std::string_view category, std::string_view message) { Write(LogLevel::Info, category, message); }
void Log::Warning(std::string_view category, std::string_view message) { Write(LogLevel::Warning, category, message); }
void Log::Error(std::string_view category, std::string_view message) { Write(LogLevel::Error, category, message); }

void Log::Write(LogLevel level, std::string_view category, std::string_view message) {
  std::lock_guard lock(_mutex);
  if (level < _minimumLevel) {
    return;
  }
  const LogLine line{level, std::string(category), std::string(message)};
  if (_writeToStderr) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (const auto text = _stderrThrottle.Pass(Format(line), now)) {
      // One fputs per line so lines from different threads never interleave mid-line.
      std::fputs((*text + '\n').c_str(), stderr);
    }
  }
  for (const auto& [id, sink] : _sinks) {
    sink(line);
  }
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(_mutex);
  _minimumLevel = level;
}

LogLevel Log::MinimumLevel() const {
  std::lock_guard lock(_mutex);
  return _minimumLevel;
}

Log::SinkId Log::AddSink(Sink sink) {
  std::lock_guard lock(_mutex);
  const SinkId id = _nextSinkId++;
  _sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(SinkId id) {
  std::lock_guard lock(_mutex);
  std::erase_if(_sinks, [id](const auto& entry) { return entry.first == id; });
}

std::string Log::Format(const LogLine& line) {
  std::string text(LevelName(line.level));
  text += " [";
  text += line.category;
  text += "] ";
  // A message carrying a newline (an error report from a library, say) must not start a
  // second line that reads as if it came from somewhere else.
  for (const char c : line.message) {
    text += c == '\n' || c == '\r' ? ' ' : c;
  }
  return text;
}

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "unknown";
}

}  // namespace Platform
