// Collects a Log's lines for a test to inspect.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace PlatformTests {

class LogCapture {
 public:
  explicit LogCapture(Platform::Log& log)
      : _log(log), _sink(log.AddSink([this](const Platform::LogLine& line) { _lines.push_back(line); })) {}
  ~LogCapture() { _log.RemoveSink(_sink); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Platform::LogLine>& Lines() const { return _lines; }

  // Warnings and errors: the lines a player or tester would be shown.
  int Problems() const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [](const Platform::LogLine& line) {
      return line.level >= Platform::LogLevel::Warning;
    }));
  }

  std::string Dump() const {
    std::string text;
    for (const auto& line : _lines) {
      text += Platform::Log::Format(line) + "\n";
    }
    return text;
  }

 private:
  Platform::Log& _log;
  Platform::Log::SinkId _sink;
  std::vector<Platform::LogLine> _lines;
};

}  // namespace PlatformTests
