// Multicast callback: handlers run synchronously, in subscription order, when the event is raised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Handlers may subscribe and unsubscribe (themselves or others) while the event is being raised:
// a handler added during a raise first runs on the next raise; a handler removed during a raise
// does not run later in that raise. A raise with no subscribers does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using SubscriptionId = std::uint64_t;  // never 0, so 0 can stand for "no subscription"

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionId Subscribe(Handler handler) {
    const SubscriptionId id = _nextId++;
    _slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
    return id;
  }

  // False when the id is not (or no longer) subscribed.
  bool Unsubscribe(SubscriptionId id) {
    auto it = std::find_if(_slots.begin(), _slots.end(), [id](const auto& s) { return s->live && s->id == id; });
    if (it == _slots.end()) return false;
    (*it)->live = false;
    // While raising, the slot list is being walked: it is compacted when the outermost raise ends.
    if (_raising == 0) _slots.erase(it);
    return true;
  }

  void Raise(Args... args) {
    ++_raising;
    // Only the handlers subscribed when the raise began; each slot is held so that a handler
    // growing the list cannot move the function that is running.
    const size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Slot> slot = _slots[i];
      if (slot->live && slot->handler) slot->handler(args...);
    }
    if (--_raising == 0) std::erase_if(_slots, [](const auto& s) { return !s->live; });
  }

  bool HasSubscribers() const {
    return std::any_of(_slots.begin(), _slots.end(), [](const auto& s) { return s->live; });
  }

 private:
  struct Slot {
    SubscriptionId id;
    Handler handler;
    bool live;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
  SubscriptionId _nextId = 1;
  int _raising = 0;
};

}  // namespace Platform
