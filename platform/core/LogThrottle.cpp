// Repeat suppression for the terminal's log lines.
#include "platform/core/LogThrottle.h"

#include <iterator>

namespace Platform {

// Looks a line up by its exact text, then either prints it and stamps the time or counts it as
// held back.
std::optional<std::string> LogThrottle::Pass(const std::string& formatted, double now) {
  const auto found = _seen.find(formatted);
  if (found == _seen.end()) {
    ForgetOld(now);
    _seen.emplace(formatted, Seen{.printedAt = now});
    return formatted;
  }
  Seen& seen = found->second;
  if (now - seen.printedAt < _gapSeconds) {
    ++seen.heldBack;
    return std::nullopt;
  }
  std::string text = formatted;
  // With a 1.0 gap, prints at 0 and repeats at 0.4 and 0.8 make the one at 1.2 say "2 more".
  if (seen.heldBack > 0) text += " (and " + std::to_string(seen.heldBack) + " more like it)";
  seen = Seen{.printedAt = now};
  return text;
}

void LogThrottle::ForgetOld(double now) {
  if (_seen.size() < ForgetAbove) return;
  // Kinds printed within the gap survive, so the map can outgrow ForgetAbove.
  for (auto it = _seen.begin(); it != _seen.end();)
    it = now - it->second.printedAt >= _gapSeconds ? _seen.erase(it) : std::next(it);
}

}  // namespace Platform
