// An on/off switch of the settings panel: a state sprite and a "caption: On/Off" label, toggled by its button.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvello::UI {

class UISwitch : public Platform::Component {
 public:
  // Raised by every SetState, also when the state stays the same.
  Platform::Event<bool> StateChanged;
  Platform::Ref<Platform::Image> image;
  std::string spriteOn;
  std::string spriteOff;
  Platform::Ref<Platform::Text> label;
  std::string labelText;

  bool State() const { return _state; }
  void SetState(bool state);
  // The click handler of the switch's button.
  void Switch() { SetState(!_state); }

  // Binds the button on the switch's own object to Switch.
  void Awake() override;

 private:
  bool _state = false;
};

}  // namespace Tarvello::UI
