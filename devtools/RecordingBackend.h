// Records a run: wraps the device backend and writes every frame's input, with the run's start, to a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "devtools/SessionRecording.h"
#include "platform/engine/IBackend.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

// Everything a run takes in from outside passes through here: device input and application events,
// the frame time of a window's real clock, the window's size, and the player closing a simulated
// full-screen ad (the window's overlay closes it while events are polled). Each frame's line is
// written at the next poll, once the frame has also asked for its time.
class RecordingBackend : public Platform::IBackend {
 public:
  // Null, with `error` set to one line, when the file cannot be written.
  static std::unique_ptr<RecordingBackend> Open(Platform::IBackend& device, const std::filesystem::path& file,
                                                SessionRecording::Header header, std::string& error);

  // Once the session exists, before its first frame: writes the header with the window's size.
  void Attach(const Platform::PointerService& pointer, const Platform::LocalAdsProvider& ads,
              const Platform::Time& time);
  // After the last frame: whether the run ended by a quit. False when the file could not take it all.
  bool Finish(bool quit);

  double FrameSeconds() override;
  bool FixedTimeStep() const override { return _device.FixedTimeStep(); }
  void PollEvents(int64_t frame, std::vector<Platform::InputEvent>& input,
                  std::vector<Platform::AppEvent>& app) override;
  void Render(Platform::World& world) override { _device.Render(world); }
  void Present() override { _device.Present(); }

 private:
  RecordingBackend(Platform::IBackend& device, std::ofstream out, SessionRecording::Header header)
      : _device(device), _out(std::move(out)), _header(std::move(header)) {}
  void WriteFrame();

  Platform::IBackend& _device;
  std::ofstream _out;
  SessionRecording::Header _header;
  const Platform::PointerService* _pointer = nullptr;
  const Platform::LocalAdsProvider* _ads = nullptr;
  const Platform::Time* _time = nullptr;
  glm::vec2 _windowSize{0.0f};
  int64_t _frame = 0;
  int64_t _lastLine = 0;  // the frame of the last line written (0: the header)
  SessionRecording::Frame _current;
};

}  // namespace Tarvello
