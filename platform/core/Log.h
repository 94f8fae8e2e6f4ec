// Diagnostic log: categorised lines fanned out to stderr (repeats held back) and to any sinks the app or a test adds.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/LogThrottle.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string category;
  std::string message;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;
  using SinkId = int;

  explicit Log(bool writeToStderr = true);

  void Info(std::string_view category, std::string_view message);
  void Warning(std::string_view category, std::string_view message);
  void Error(std::string_view category, std::string_view message);
  void Write(LogLevel level, std::string_view category, std::string_view message);

  // Lines below the minimum are dropped for every sink (the app keeps info lines for --verbose).
  void SetMinimumLevel(LogLevel level);
  LogLevel MinimumLevel() const;

  // Sinks are called in the order added, under the log's lock: a sink must not log.
  SinkId AddSink(Sink sink);
  void RemoveSink(SinkId id);

  // "warning [storage] message": the form written to stderr.
  static std::string Format(const LogLine& line);
  static std::string_view LevelName(LogLevel level);

 private:
  mutable std::mutex _mutex;
  bool _writeToStderr;
  LogLevel _minimumLevel = LogLevel::Info;
  LogThrottle _stderrThrottle;  // sinks see every line; only the terminal is spared the repeats
  SinkId _nextSinkId = 1;
  std::vector<std::pair<SinkId, Sink>> _sinks;
};

}  // namespace Platform
