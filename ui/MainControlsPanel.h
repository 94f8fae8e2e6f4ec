// The in-level controls: level timer, level icon, restricted-item icons, Pass / Arrest and the rotate buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

class MainControlsPanel : public UIPanel {
 public:
  Platform::Ref<Platform::Text> timerLabel;
  Platform::Ref<Platform::Image> levelImg;
  Platform::Event<bool> RotateLeft;   // true while the button is held, false on its release
  Platform::Event<bool> RotateRight;  // true while the button is held, false on its release
  Platform::Event<bool> Pass;         // true from the Pass button, false from the Arrest button
  Platform::Ref<Platform::GameObject> PassBtn;
  Platform::Ref<Platform::GameObject> ArrrestBtn;
  Platform::Ref<Platform::GameObject> RotateLeftBtn;
  Platform::Ref<Platform::GameObject> RotateRightBtn;
  Platform::Ref<Platform::GameObject> Timer;  // holds timerLabel
  std::vector<Platform::Ref<Platform::Image>> restrictedItemIcons;

  // Seconds remaining as "mm:ss"; hours are not shown, and the last frame's few milliseconds below
  // zero show as 00:00.
  void SetTime(float time);
  // Slot i shows sprites[i] for as many slots as there are sprites; other slots keep their look.
  void SetRestrictedItemnIcons(const std::vector<std::string>& sprites);
  // The verdict and rotate buttons and the timer, together.
  void ShowActionButtons(bool show);
  // Pulses the first slot whose sprite name contains the item's sprite name, or is contained in it.
  void HighlightItem(const Characters::ScanTargetItem& item);
  void SetLevelIcon(const std::string& icon);

  void OnPassClicked() { Pass.Raise(true); }
  void OnArrestClicked() { Pass.Raise(false); }
  void OnRotateLeftPressed(bool state) { RotateLeft.Raise(state); }
  void OnRotateRightPressed(bool state) { RotateRight.Raise(state); }

  // Binds the buttons on PassBtn, ArrrestBtn, RotateLeftBtn and RotateRightBtn to the handlers above.
  void Awake() override;

 private:
  static constexpr float IconSize = 150.0f;
  static constexpr float PulseScale = 1.5f;
  static constexpr float PulseSeconds = 0.1f;
  static constexpr int PulseLoops = 6;  // even: the yoyo ends at the scale it started from

  void HighlightSprite(std::string_view itemSprite);
  void Pulse(size_t slot);

  std::vector<Platform::TweenHandle> _pulses;  // by slot
};

}  // namespace Tarvello::UI
