// The developer tools of one session: the screenshot key (and in developer sessions the skip key) on a project-level
// object, and the overlay's panel.
#pragma once

#include "app/GameSession.h"
#include "devtools/DeveloperPanel.h"
#include "devtools/ScreenshotMaker.h"
#include "platform/core/SystemLocalClock.h"

namespace Tarvello {

// Built before the session starts, so its object belongs to the project level and lives through every
// scene load; it updates before the scenes' objects. It must outlive the session's frames. The level
// skip is a cheat: only a developer session (GameSession::Options::developer) has it.
class DeveloperTools {
 public:
  // `desktopFolder` is where screenshots go; by default the desktop folder of the user's system.
  explicit DeveloperTools(GameSession& session, ScreenshotMaker::FolderLookup desktopFolder = SystemDesktopFolder);
  DeveloperTools(const DeveloperTools&) = delete;
  DeveloperTools& operator=(const DeveloperTools&) = delete;

  DeveloperPanel& Panel() { return _panel; }

  static std::filesystem::path SystemDesktopFolder();

 private:
  Platform::SystemLocalClock _clock;
  DeveloperPanel _panel;
};

}  // namespace Tarvello
