// Plays a recorded run back: the recording's input, frame times and window size in place of the device's.
#pragma once

#include <cstdint>
#include <vector>

#include "devtools/SessionRecording.h"
#include "platform/engine/IBackend.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

// The device still draws and is still polled, so a window stays alive and its overlay works, but
// of what it reports only a quit (the viewer closing the window) reaches the game: anything else
// would make the run differ from the recorded one. A recording that ended by a quit the device did
// not report (a signal) gets that quit at its last frame.
class ReplayBackend : public Platform::IBackend {
 public:
  ReplayBackend(Platform::IBackend& device, const SessionRecording& recording)
      : _device(device), _recording(recording) {}

  // Once the session exists, before its first frame: the recorded window size, and the ads the
  // recorded player closed.
  void Attach(Platform::PointerService& pointer, Platform::LocalAdsProvider& ads);

  double FrameSeconds() override;
  bool FixedTimeStep() const override { return _recording.header.fixedTimeStep; }
  void PollEvents(int64_t frame, std::vector<Platform::InputEvent>& input, std::vector<Platform::AppEvent>& app) override;
  void Render(Platform::World& world) override { _device.Render(world); }
  void Present() override { _device.Present(); }

 private:
  void Deliver(const SessionRecording::Frame& recorded, std::vector<Platform::InputEvent>& input,
               std::vector<Platform::AppEvent>& app);

  Platform::IBackend& _device;
  const SessionRecording& _recording;
  Platform::PointerService* _pointer = nullptr;
  Platform::LocalAdsProvider* _ads = nullptr;
  glm::vec2 _windowSize{0.0f};
  const SessionRecording::Frame* _current = nullptr;
  int64_t _frame = 0;
  std::vector<Platform::InputEvent> _deviceInput;
  std::vector<Platform::AppEvent> _deviceApp;
};

}  // namespace Tarvello
