// The S key saves a PNG of the screen to the desktop folder, named after the local time's second and millisecond.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/services/IScreen.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

// Without a keyboard it never triggers. The name holds only the second and the millisecond, so a later
// screenshot at the same second and millisecond (a minute on, say) replaces the earlier one.
class ScreenshotMaker : public Platform::Component {
 public:
  // The desktop folder of the user's system (Platform::DesktopFolder in a real run), asked at every shot.
  using FolderLookup = std::function<std::filesystem::path()>;

  void Construct(const Platform::PointerService& input, Platform::IScreen& screen, const Platform::ILocalClock& clock,
                 Platform::Log& log, FolderLookup desktopFolder);

  // "scr_7_42.png": both numbers plain decimals, without padding.
  static std::string FileName(int second, int millisecond);

  void Update() override;

 private:
  std::filesystem::path NextFile() const;

  const Platform::PointerService* _input = nullptr;
  Platform::IScreen* _screen = nullptr;
  const Platform::ILocalClock* _clock = nullptr;
  Platform::Log* _log = nullptr;
  FolderLookup _desktopFolder;
};

}  // namespace Tarvello
