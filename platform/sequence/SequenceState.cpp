// Recording what a sequence waits for, from inside its awaiters.
#include "platform/engine/Time.h"
#include "platform/sequence/Sequence.h"

namespace Platform {

void SequenceState::BeginWait(Wait kind, std::coroutine_handle<> at) {
  wait = kind;
  leaf = at;
  waitFrame = clock->frameCount;
  carryFrame = -1;
}

void SequenceState::BeginSeconds(float seconds, std::coroutine_handle<> at) {
  const bool chained = carryFrame == clock->frameCount;
  const double from = chained ? carryDeadline : clock->time;
  BeginWait(Wait::Seconds, at);
  deadline = from + static_cast<double>(seconds);
}

}  // namespace Platform
