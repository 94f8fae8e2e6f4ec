// The in-level heads-up panel; carries the button that opens the settings.
#include "ui/HUDPanel.h"

namespace Tarvello::UI {

void HUDPanel::Awake() {
  if (settingsButton) settingsButton->OnClick.Subscribe([this] { OnSettingsClicked(); });
}

}  // namespace Tarvello::UI
