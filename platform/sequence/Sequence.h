// Timed sequences as C++20 coroutines: wait a frame, until the end of the frame, N seconds, or another sequence.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include "platform/sequence/Coroutine.h"

namespace Platform {

struct Time;

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float value;
};

// What one running sequence (its outermost coroutine and any it awaits) is waiting for.
struct SequenceState {
  enum class Wait { Running, NextFrame, Seconds, EndOfFrame, Sequence };

  const Time* clock = nullptr;
  const void* owner = nullptr;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost suspended coroutine; resuming it continues the sequence
  Wait wait = Wait::Running;
  int64_t waitFrame = 0;  // frame in which the wait began: frame waits never resume in that frame
  double deadline = 0.0;
  // A Seconds wait that follows another in the frame it resumed starts from the previous deadline,
  // so chained waits keep their overshoot instead of drifting.
  int64_t carryFrame = -1;
  double carryDeadline = 0.0;
  std::weak_ptr<SequenceState> awaited;
  bool finished = false;
  bool stopped = false;

  bool Done() const { return finished || stopped; }
  void BeginWait(Wait kind, std::coroutine_handle<> at);
  void BeginSeconds(float seconds, std::coroutine_handle<> at);
};

// Handle to a started sequence; lets its owner stop it or another sequence wait for it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> state) : _state(std::move(state)) {}
  bool IsRunning() const {
    auto state = _state.lock();
    return state && !state->Done();
  }
  const std::weak_ptr<SequenceState>& State() const { return _state; }

 private:
  std::weak_ptr<SequenceState> _state;
};

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  template <class Kind>
  struct WaitAwaiter {
    SequenceState::Wait kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) const noexcept { h.promise().state->BeginWait(kind, h); }
    void await_resume() const noexcept {}
  };
  struct SecondsAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) const noexcept { h.promise().state->BeginSeconds(seconds, h); }
    void await_resume() const noexcept {}
  };
  struct HandleAwaiter {
    SequenceHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(Handle h) const noexcept {
      h.promise().state->awaited = target.State();
      h.promise().state->BeginWait(SequenceState::Wait::Sequence, h);
    }
    void await_resume() const noexcept {}
  };
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept {
      promise_type& promise = h.promise();
      if (promise.continuation) return promise.continuation;
      if (promise.state) promise.state->finished = true;
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    SequenceState* state = nullptr;  // shared by a sequence and every sequence it awaits
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }

    WaitAwaiter<NextFrame> await_transform(NextFrame) { return {SequenceState::Wait::NextFrame}; }
    WaitAwaiter<EndOfFrame> await_transform(EndOfFrame) { return {SequenceState::Wait::EndOfFrame}; }
    SecondsAwaiter await_transform(Seconds s) { return {s.value}; }
    HandleAwaiter await_transform(SequenceHandle h) { return {std::move(h)}; }
    Sequence&& await_transform(Sequence&& child) { return std::move(child); }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  // Awaiting a sequence runs it at once, inside the awaiting one, and continues when it ends.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    _handle.promise().state = parent.promise().state;
    _handle.promise().continuation = parent;
    return _handle;
  }
  void await_resume() const noexcept {}

  // For the runner: hands over the coroutine frame.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Sequence(Handle h) : _handle(h) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

}  // namespace Platform
