// Sequence scheduling and the rules for when a wait is over.
#include "platform/sequence/SequenceRunner.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Platform {

namespace {
// Frame times are sums of floats; a deadline that lands on a frame must count as reached in that frame.
constexpr double DeadlineTolerance = 1e-6;
}  // namespace

SequenceRunner::~SequenceRunner() { StopAll(); }

SequenceHandle SequenceRunner::Start(Sequence sequence, const void* owner) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return {};
  auto state = std::make_shared<SequenceState>();
  state->clock = &_clock;
  state->owner = owner;
  state->root = handle;
  state->leaf = handle;
  handle.promise().state = state.get();
  _running.push_back(state);
  SequenceHandle result{state};
  Resume(*state);
  return result;
}

void SequenceRunner::Resume(SequenceState& state) {
  state.wait = SequenceState::Wait::Running;
  ++_resumeDepth;
  state.leaf.resume();
  --_resumeDepth;
  if (_resumeDepth == 0) Collect();
}

void SequenceRunner::Stop(const SequenceHandle& handle) {
  if (auto state = handle.State().lock()) state->stopped = true;
  if (_resumeDepth == 0) Collect();
}

void SequenceRunner::StopAllOf(const void* owner) {
  for (auto& state : _running)
    if (state->owner == owner) state->stopped = true;
  if (_resumeDepth == 0) Collect();
}

void SequenceRunner::StopAll() {
  for (auto& state : _running) state->stopped = true;
  if (_resumeDepth == 0) Collect();
}

bool SequenceRunner::IsDue(const SequenceState& state) const {
  using Wait = SequenceState::Wait;
  if (state.Done() || state.waitFrame >= _clock.frameCount) return false;
  switch (state.wait) {
    case Wait::NextFrame:
      return true;
    case Wait::Seconds:
      return _clock.time + DeadlineTolerance >= state.deadline;
    case Wait::Sequence: {
      auto awaited = state.awaited.lock();
      return !awaited || awaited->Done();
    }
    default:
      return false;
  }
}

void SequenceRunner::ResumeFrameWaits() {
  // Decide who is due before resuming anyone, so a sequence started or re-armed now waits for a later frame.
  _due.clear();
  for (auto& state : _running)
    if (IsDue(*state)) _due.push_back(state);
  ++_resumeDepth;
  for (auto& state : _due) {
    if (state->Done()) continue;
    if (state->wait == SequenceState::Wait::Seconds) {
      state->carryFrame = _clock.frameCount;
      state->carryDeadline = state->deadline;
    }
    state->wait = SequenceState::Wait::Running;
    state->leaf.resume();
  }
  --_resumeDepth;
  _due.clear();
  Collect();
}

void SequenceRunner::ResumeEndOfFrameWaits() {
  _due.clear();
  for (auto& state : _running)
    if (!state->Done() && state->wait == SequenceState::Wait::EndOfFrame) _due.push_back(state);
  ++_resumeDepth;
  for (auto& state : _due) {
    if (state->Done()) continue;
    state->wait = SequenceState::Wait::Running;
    state->leaf.resume();
  }
  --_resumeDepth;
  _due.clear();
  Collect();
}

void SequenceRunner::Collect() {
  // Coroutine frames are destroyed only here, never while one of them is executing.
  if (std::none_of(_running.begin(), _running.end(), [](const auto& s) { return s->Done(); })) return;
  std::vector<std::shared_ptr<SequenceState>> ended;
  auto keep = std::stable_partition(_running.begin(), _running.end(), [](const auto& s) { return !s->Done(); });
  ended.assign(std::make_move_iterator(keep), std::make_move_iterator(_running.end()));
  _running.erase(keep, _running.end());
  for (auto& state : ended) {
    // Destroying a frame can run destructors that stop or start other sequences.
    if (state->root) std::exchange(state->root, {}).destroy();
    state->leaf = {};
  }
}

size_t SequenceRunner::RunningCount() const {
  return static_cast<size_t>(std::count_if(_running.begin(), _running.end(), [](const auto& s) { return !s->Done(); }));
}

}  // namespace Platform
