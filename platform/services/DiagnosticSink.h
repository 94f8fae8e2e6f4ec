// Where the outside-service stand-ins write their diagnostic lines (one line per call, no newline).
#pragma once

#include <functional>
#include <string_view>

namespace Platform {

// An empty sink discards the lines. main() points it at the game's log.
using DiagnosticSink = std::function<void(std::string_view line)>;

}  // namespace Platform
