// A local clock that says whatever time it was last set to, for tests.
#pragma once

#include "platform/core/LocalClock.h"

namespace Platform {

class FixedLocalClock final : public ILocalClock {
 public:
  explicit FixedLocalClock(LocalTime time = {}) : _time(time) {}

  LocalTime Now() const override { return _time; }
  void Set(LocalTime time) { _time = time; }

 private:
  LocalTime _time;
};

}  // namespace Platform
