// The real local time of this machine, to the millisecond.
#pragma once

#include "platform/core/LocalClock.h"

namespace Platform {

class SystemLocalClock final : public ILocalClock {
 public:
  LocalTime Now() const override;
};

}  // namespace Platform
