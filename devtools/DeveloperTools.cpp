// Putting the developer tools into a session.
#include "devtools/DeveloperTools.h"

#include "devtools/LevelSkipKey.h"
#include "platform/services/DesktopFolder.h"

namespace Tarvello {

// Construction does all the setup: one object is created in the session's world, kept across scene
// loads, and given components that each receive their services through Construct right after being
// added.
DeveloperTools::DeveloperTools(GameSession& session, ScreenshotMaker::FolderLookup desktopFolder)
    : _panel(session.GetWorld(), session.Director()) {
  Platform::GameObject& tools = session.GetWorld().CreateGameObject("DeveloperTools");
  session.GetWorld().DontDestroyOnLoad(tools);
  tools.AddComponent<ScreenshotMaker>().Construct(session.Pointer(), session.Screen(), _clock, session.Log(),
                                                  std::move(desktopFolder));
  if (session.Developer()) tools.AddComponent<LevelSkipKey>().Construct(session.Pointer());
}

// Serves as the constructor's default argument, passed uncalled as a lookup.
std::filesystem::path DeveloperTools::SystemDesktopFolder() { return Platform::DesktopFolder(); }

}  // namespace Tarvello
