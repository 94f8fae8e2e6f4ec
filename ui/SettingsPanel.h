// The settings panel: the sound and vibration switches and the button that closes it.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/UIPanel.h"
#include "ui/UISwitch.h"

namespace Tarvello::UI {

class SettingsPanel : public UIPanel {
 public:
  Platform::Event<> HideSettingsClicked;
  Platform::Ref<UISwitch> soundSwitch;
  Platform::Ref<UISwitch> vibrationSwitch;
  Platform::Ref<Platform::Button> closeButton;  // bound to OnHideSettingClicked

  void OnHideSettingClicked() { HideSettingsClicked.Raise(); }

  void Awake() override;
};

}  // namespace Tarvello::UI
