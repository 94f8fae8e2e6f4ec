// Sequences started on the scene's async object.
#include "core/services/AsyncService.h"

namespace Tarvello::Services {

// Starts sequences on this component. A delayed callback is first wrapped in Execute and then
// takes the same route, so both calls return a handle.
Platform::SequenceHandle AsyncService::StartAsync(Platform::Sequence sequence) {
  return StartSequence(std::move(sequence));
}

Platform::SequenceHandle AsyncService::ExecuteWithDelay(float delay, std::function<void()> callback) {
  return StartAsync(Execute(delay, std::move(callback)));
}

Platform::Sequence AsyncService::Execute(float delay, std::function<void()> callback) {
  co_await Platform::Seconds{delay};
  // An empty callback is allowed: the sequence just waits and ends.
  if (callback) callback();
}

}  // namespace Tarvello::Services
