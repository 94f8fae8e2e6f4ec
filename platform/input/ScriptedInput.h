// Input from a script: events queued for given frames (tests, replays) or produced each frame by a driver (the bot).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/input/InputEvent.h"

namespace Platform {

class ScriptedInput {
 public:
  using Driver = std::function<void(int64_t frame, std::vector<InputEvent>& out)>;

  void Queue(int64_t frame, InputEvent event) { _queued[frame].push_back(event); }
  void PointerDown(int64_t frame, glm::vec2 at) { Queue(frame, {InputEvent::Kind::PointerDown, at}); }
  void PointerMove(int64_t frame, glm::vec2 at) { Queue(frame, {InputEvent::Kind::PointerMove, at}); }
  void PointerUp(int64_t frame, glm::vec2 at) { Queue(frame, {InputEvent::Kind::PointerUp, at}); }
  void KeyDown(int64_t frame, Key key) { Queue(frame, {InputEvent::Kind::KeyDown, {}, key}); }
  void SetDriver(Driver driver) { _driver = std::move(driver); }

  // The events of one frame: queued ones first, then the driver's.
  void Collect(int64_t frame, std::vector<InputEvent>& out) {
    if (auto it = _queued.find(frame); it != _queued.end()) {
      out.insert(out.end(), it->second.begin(), it->second.end());
      _queued.erase(it);
    }
    if (_driver) _driver(frame, out);
  }

 private:
  std::map<int64_t, std::vector<InputEvent>> _queued;
  Driver _driver;
};

}  // namespace Platform
