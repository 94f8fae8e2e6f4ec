// Tick-counted callback queue.
#include "platform/services/DeferredCalls.h"

#include <algorithm>
#include <cassert>

namespace Platform {

void DeferredCalls::Post(std::function<void()> call, int ticks) {
  assert(ticks >= 1 && "a deferred call runs on a later tick, never inside the call that posts it");
  _pending.push_back(Pending{_tick + ticks, std::move(call)});
}

void DeferredCalls::RunDue() {
  ++_tick;
  // Take the due calls out before running any: a call may post more, which grows the list under us.
  std::vector<Pending> due;
  auto notDue =
      std::stable_partition(_pending.begin(), _pending.end(), [this](const Pending& p) { return p.dueTick <= _tick; });
  due.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(notDue));
  _pending.erase(_pending.begin(), notDue);
  for (Pending& p : due) p.call();
}

}  // namespace Platform
