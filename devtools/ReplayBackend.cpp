// Playing a recorded run back.
#include "devtools/ReplayBackend.h"

#include <algorithm>

namespace Tarvello {

void ReplayBackend::Attach(Platform::PointerService& pointer, Platform::LocalAdsProvider& ads) {
  _pointer = &pointer;
  _ads = &ads;
  _windowSize = _recording.header.windowSize;
  _pointer->SetWindowSize(_windowSize);
}

double ReplayBackend::FrameSeconds() {
  if (_recording.header.fixedTimeStep) return _recording.header.frameSeconds;
  // Every frame of a run with a real clock that advanced time has its time recorded.
  return _current && _current->seconds ? *_current->seconds : _recording.header.frameSeconds;
}

void ReplayBackend::PollEvents(int64_t frame, std::vector<Platform::InputEvent>& input,
                               std::vector<Platform::AppEvent>& app) {
  ++_frame;
  _deviceInput.clear();
  _deviceApp.clear();
  _device.PollEvents(frame, _deviceInput, _deviceApp);
  // The device may have reported a resize of its own: the game goes on at the recorded size.
  _pointer->SetWindowSize(_windowSize);

  const auto found = _recording.frames.find(_frame);
  _current = found == _recording.frames.end() ? nullptr : &found->second;
  if (_current) Deliver(*_current, input, app);
  const bool quitRecorded =
      _current && std::count(_current->app.begin(), _current->app.end(), Platform::AppEvent::Quit) > 0;
  if (_frame == _recording.end && _recording.quit && !quitRecorded) app.push_back(Platform::AppEvent::Quit);
  if (std::count(_deviceApp.begin(), _deviceApp.end(), Platform::AppEvent::Quit) > 0)
    app.push_back(Platform::AppEvent::Quit);
}

void ReplayBackend::Deliver(const SessionRecording::Frame& recorded, std::vector<Platform::InputEvent>& input,
                            std::vector<Platform::AppEvent>& app) {
  if (recorded.windowSize) _pointer->SetWindowSize(_windowSize = *recorded.windowSize);
  // The recorded player closed the ad while this frame's events came in, before the frame ran.
  if (recorded.adClosed) _ads->CloseShownAd(*recorded.adClosed);
  input.insert(input.end(), recorded.input.begin(), recorded.input.end());
  app.insert(app.end(), recorded.app.begin(), recorded.app.end());
}

}  // namespace Tarvello
