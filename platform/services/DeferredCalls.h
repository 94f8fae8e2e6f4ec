// Callbacks held back to a later tick of the frame loop, so outside-service events reach the game on
// the main thread and never from inside the call that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

class DeferredCalls {
 public:
  // Runs `call` at the `ticks`-th RunDue from now (1: the next one), after the calls posted before it.
  void Post(std::function<void()> call, int ticks = 1);
  // One tick: runs the calls that are due, in posting order. A call posted while they run waits for a
  // later tick, so a callback that posts again cannot keep one tick going for ever.
  void RunDue();
  bool Empty() const { return _pending.empty(); }

 private:
  struct Pending {
    int64_t dueTick;
    std::function<void()> call;
  };

  std::vector<Pending> _pending;
  int64_t _tick = 0;
};

}  // namespace Platform
