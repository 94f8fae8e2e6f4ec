// Role of a bound object: Tick(), called once per frame, before the components' Update.
#pragma once

namespace Platform {

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace Platform
