// Runs timed sequences and delayed callbacks for objects that cannot run them themselves; one per scene.
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello::Services {

// Lives on a scene object of its own, so everything started here ends when the scene unloads.
class AsyncService : public Platform::Component {
 public:
  Platform::SequenceHandle StartAsync(Platform::Sequence sequence);
  // Calls `callback` once, `delay` seconds of game time from now.
  Platform::SequenceHandle ExecuteWithDelay(float delay, std::function<void()> callback);

 private:
  static Platform::Sequence Execute(float delay, std::function<void()> callback);
};

}  // namespace Tarvello::Services
