// The screen of a windowed run: keeps the display awake on request and saves the last frame as a PNG.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/IScreen.h"

namespace Platform::Sdl {

class SdlScreen : public IScreen {
 public:
  using Capture = std::function<bool(const std::filesystem::path& pngFile)>;
  explicit SdlScreen(Capture capture) : _capture(std::move(capture)) {}

  void SetSleepTimeout(ScreenSleep sleep) override;
  // The frame last drawn, at the window's pixel size.
  bool CaptureScreenshot(const std::filesystem::path& pngFile) override { return _capture(pngFile); }

 private:
  Capture _capture;
};

}  // namespace Platform::Sdl
