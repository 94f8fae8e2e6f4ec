// Recording a run's input.
#include "devtools/RecordingBackend.h"

namespace Tarvello {

std::unique_ptr<RecordingBackend> RecordingBackend::Open(Platform::IBackend& device, const std::filesystem::path& file,
                                                         SessionRecording::Header header, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = file.string() + ": cannot be written";
    return nullptr;
  }
  return std::unique_ptr<RecordingBackend>(new RecordingBackend(device, std::move(out), std::move(header)));
}

void RecordingBackend::Attach(const Platform::PointerService& pointer, const Platform::LocalAdsProvider& ads,
                              const Platform::Time& time) {
  _pointer = &pointer;
  _ads = &ads;
  _time = &time;
  _windowSize = pointer.WindowSize();
  _header.windowSize = _windowSize;
  _header.fixedTimeStep = _device.FixedTimeStep();
  // A fixed-step device answers the same every frame, and asking it has no other effect.
  _header.frameSeconds = _header.fixedTimeStep ? _device.FrameSeconds() : 0.0;
  _out << SessionRecording::HeaderLine(_header) << '\n';
}

double RecordingBackend::FrameSeconds() {
  const double seconds = _device.FrameSeconds();
  if (!_header.fixedTimeStep) _current.seconds = seconds;
  return seconds;
}

void RecordingBackend::PollEvents(int64_t frame, std::vector<Platform::InputEvent>& input,
                                  std::vector<Platform::AppEvent>& app) {
  WriteFrame();
  ++_frame;
  const std::optional<Platform::ShownAdInfo> shownBefore = _ads->CurrentShownAd();
  const size_t inputBefore = input.size(), appBefore = app.size();
  _device.PollEvents(frame, input, app);
  _current.input.assign(input.begin() + static_cast<std::ptrdiff_t>(inputBefore), input.end());
  _current.app.assign(app.begin() + static_cast<std::ptrdiff_t>(appBefore), app.end());
  // Ads close by themselves only in their tick, so an ad gone during the poll was closed by the
  // player; the overlay counts it watched by the game time of the frame drawn last, which is now.
  if (shownBefore && !_ads->CurrentShownAd()) _current.adClosed = _time->time >= shownBefore->endsAt;
  if (_pointer->WindowSize() != _windowSize) _current.windowSize = _windowSize = _pointer->WindowSize();
}

void RecordingBackend::WriteFrame() {
  const bool quietTooLong = _frame - _lastLine >= SessionRecording::MaxQuietFrames;
  if (_frame > 0 && (!_current.Empty() || quietTooLong)) {
    _out << SessionRecording::FrameLine(_frame, _current) << '\n';
    _lastLine = _frame;
  }
  _current = {};
}

bool RecordingBackend::Finish(bool quit) {
  WriteFrame();
  _out << SessionRecording::EndLine(_frame, quit) << '\n';
  _out.flush();
  return _out.good();
}

}  // namespace Tarvello
