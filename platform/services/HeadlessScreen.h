// The screen of a headless run: remembers the sleep setting, has nothing to capture.
#pragma once

#include "platform/services/IScreen.h"

namespace Platform {

class HeadlessScreen : public IScreen {
 public:
  void SetSleepTimeout(ScreenSleep sleep) override { _sleep = sleep; }
  // Writes nothing: there is no frame to capture.
  bool CaptureScreenshot(const std::filesystem::path&) override { return false; }
  ScreenSleep SleepTimeout() const { return _sleep; }

 private:
  ScreenSleep _sleep = ScreenSleep::SystemSetting;
};

}  // namespace Platform
