// A callback that receives one diagnostic line; lets low layers report without knowing the logger.
#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// One call per line, no trailing newline. An empty sink drops the line, so callers never need to check.
using DiagnosticSink = std::function<void(std::string_view)>;

inline void Report(const DiagnosticSink& sink, std::string_view line) {
  if (sink) sink(line);
}

}  // namespace Platform
