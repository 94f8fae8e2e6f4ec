// The settings panel: the sound and vibration switches and the button that closes it.
#include "ui/SettingsPanel.h"

namespace Tarvello::UI {

void SettingsPanel::Awake() {
  if (closeButton) closeButton->OnClick.Subscribe([this] { OnHideSettingClicked(); });
}

}  // namespace Tarvello::UI
