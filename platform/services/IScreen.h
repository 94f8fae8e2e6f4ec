// The device screen as the game uses it: the sleep timeout and a capture to a PNG file.
#pragma once

#include <filesystem>

namespace Platform {

enum class ScreenSleep {
  Never,          // the screen does not dim or lock while the game runs
  SystemSetting,  // the device's own timeout
};

class IScreen {
 public:
  virtual ~IScreen() = default;
  virtual void SetSleepTimeout(ScreenSleep sleep) = 0;
  // Saves the current frame at the screen's own resolution as a PNG at `pngFile`; false when nothing
  // was written (no screen, a folder that cannot be written).
  virtual bool CaptureScreenshot(const std::filesystem::path& pngFile) = 0;
};

}  // namespace Platform
