// The screenshot key.
#include "devtools/ScreenshotMaker.h"

#include "platform/input/Key.h"

namespace Tarvello {

void ScreenshotMaker::Construct(const Platform::PointerService& input, Platform::IScreen& screen,
                                const Platform::ILocalClock& clock, Platform::Log& log, FolderLookup desktopFolder) {
  _input = &input;
  _screen = &screen;
  _clock = &clock;
  _log = &log;
  _desktopFolder = std::move(desktopFolder);
}

std::string ScreenshotMaker::FileName(int second, int millisecond) {
  return "scr_" + std::to_string(second) + "_" + std::to_string(millisecond) + ".png";
}

std::filesystem::path ScreenshotMaker::NextFile() const {
  // The clock is read once for each field, as the name has always been made; a read that straddles
  // a second boundary may pair one second with the next one's millisecond.
  const int second = _clock->Now().second;
  const int millisecond = _clock->Now().millisecond;
  // Joined with the system's separator, so the file lands inside the desktop folder.
  return _desktopFolder() / FileName(second, millisecond);
}

void ScreenshotMaker::Update() {
  if (!_input->Input().KeyDown(Platform::Key::S)) return;
  const std::filesystem::path file = NextFile();
  if (_screen->CaptureScreenshot(file))
    _log->Info("devtools", "screenshot saved to " + file.string());
  else
    _log->Warning("devtools", "screenshot not saved to " + file.string() +
                                  " (no frame to capture, or the folder cannot be written)");
}

}  // namespace Tarvello
