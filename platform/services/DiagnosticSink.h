// Where low layers (outside-service stand-ins, window, sound, renderer) write diagnostic lines.
#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// One call per line, no trailing newline. An empty sink discards the lines; main() points it at the game's log.
using DiagnosticSink = std::function<void(std::string_view line)>;

// Sends one line to a sink that may be empty, so callers never need to check.
inline void Report(const DiagnosticSink& sink, std::string_view line) {
  if (sink) sink(line);
}

}  // namespace Platform
