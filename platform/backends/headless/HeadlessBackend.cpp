// Headless event polling: the script's events for this frame and any queued application events.
#include "platform/backends/headless/HeadlessBackend.h"

namespace Platform {

void HeadlessBackend::PollEvents(int64_t frame, std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
  _input.Collect(frame, input);
  app.insert(app.end(), _pending.begin(), _pending.end());
  _pending.clear();
}

}  // namespace Platform
