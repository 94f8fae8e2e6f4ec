// An on/off switch of the settings panel: a state sprite and a "caption: On/Off" label, toggled by its button.
#include "ui/UISwitch.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Tarvello::UI {

void UISwitch::Awake() {
  if (auto* button = GetGameObject().GetComponent<Platform::Button>()) button->OnClick.Subscribe([this] { Switch(); });
}

void UISwitch::SetState(bool state) {
  _state = state;
  if (image) image->SetSprite(state ? spriteOn : spriteOff);
  if (label) label->SetText(labelText + ": " + (state ? "On" : "Off"));
  StateChanged.Raise(state);
}

}  // namespace Tarvello::UI
