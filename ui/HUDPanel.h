// The in-level heads-up panel; carries the button that opens the settings.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

class HUDPanel : public UIPanel {
 public:
  Platform::Event<> ShowSettingsClicked;
  Platform::Ref<Platform::Button> settingsButton;  // bound to OnSettingsClicked

  void OnSettingsClicked() { ShowSettingsClicked.Raise(); }

  void Awake() override;
};

}  // namespace Tarvello::UI
