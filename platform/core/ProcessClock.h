// How long the process has been running, from the kernel's record of its start (start-up timing).
#pragma once

#include <optional>

namespace Platform {

class ProcessClock {
 public:
  // Seconds since the process started, counting the loader's work before main(); resolution is the
  // kernel's clock tick (usually 10 ms). Nothing where the system keeps no such record.
  static std::optional<double> SecondsSinceStart();
};

}  // namespace Platform
