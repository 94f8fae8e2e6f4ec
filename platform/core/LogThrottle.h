// Holds back repeats of a log line: each kind of line reaches the terminal at most once per gap.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace Platform {

// A kind is the whole formatted line (level, category and text): a line whose text varies is never held
// back. The first line of a kind passes; repeats within `gapSeconds` of the last one printed are held
// back and counted, and the next one printed after the gap says how many were.
class LogThrottle {
 public:
  explicit LogThrottle(double gapSeconds = 1.0) : _gapSeconds(gapSeconds) {}

  // The text to print for `formatted` at `now` (seconds on any steady clock), or nothing for a repeat.
  std::optional<std::string> Pass(const std::string& formatted, double now);

 private:
  // Kinds not printed for a while are forgotten once this many are known, so varied lines take no memory.
  static constexpr size_t ForgetAbove = 256;

  struct Seen {
    double printedAt = 0.0;
    int heldBack = 0;
  };

  void ForgetOld(double now);

  double _gapSeconds;
  std::unordered_map<std::string, Seen> _seen;
};

}  // namespace Platform
