// The passenger level's count of verdicts given so far, as the item-set source reads it.
#pragma once

namespace Tarvello::Characters {

// The screening controller implements it; the count is also the current passenger's place in the
// level, counted from 0, which picks that passenger's item set.
class ILevelQueue {
 public:
  virtual ~ILevelQueue() = default;
  virtual int Queue() const = 0;
};

}  // namespace Tarvello::Characters
