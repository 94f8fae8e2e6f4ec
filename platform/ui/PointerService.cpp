// Window size bookkeeping of the pointer service.
#include "platform/ui/PointerService.h"

#include <cassert>

namespace Platform {

// Keeps a window size for the UI to lay out by: the constructor asserts a positive one, and
// SetWindowSize silently drops any other.
PointerService::PointerService(const InputState& input, glm::vec2 windowSize) : _input(input), _windowSize(windowSize) {
  assert(windowSize.x > 0.0f && windowSize.y > 0.0f && "the pointer service needs a window of positive size");
}

void PointerService::SetWindowSize(glm::vec2 windowSize) {
  if (windowSize.x > 0.0f && windowSize.y > 0.0f) _windowSize = windowSize;
}

}  // namespace Platform
