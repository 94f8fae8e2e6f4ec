// Role of a bound object: Dispose(), called when its container is torn down.
#pragma once

namespace Platform {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Platform
