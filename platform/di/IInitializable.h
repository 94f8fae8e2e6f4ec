// Role of a bound object: Initialize(), called once after every binding of its container exists.
#pragma once

namespace Platform {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace Platform
