// The in-level controls: level timer, level icon, restricted-item icons, Pass / Arrest and the rotate buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SoundController.h"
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
  Platform::Ref<Platform::Text> progressLabel;  // "done/total" of the level's subjects

  // The clock reads this many seconds or fewer: it turns red, pulses and ticks once a second.
  static constexpr long long WarningSeconds = 5;
  static constexpr std::string_view TickClip = "tick";

  void Construct(SoundController& soundController) { _soundController = &soundController; }

  // Seconds remaining as "mm:ss"; hours are not shown, and the last frame's few milliseconds below
  // zero show as 00:00. From the moment it reads 00:05 the clock is red, and each new second down to 00:01
  // pulses it with a tick.
  void SetTime(float time);
  // How many of the level's passengers, bags, cars or finds are judged, of how many.
  void SetProgress(int done, int total);
  // A mode with nothing to turn keeps the rotate buttons away, whatever ShowActionButtons says.
  void UseRotateButtons(bool used);
  // The clock is in its last seconds, red.
  bool TimeWarningShown() const { return _warnedSecond >= 0; }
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

  static constexpr float WarningPulseScale = 1.18f;
  static constexpr float WarningPulseSeconds = 0.12f;
  static constexpr glm::vec4 WarningColor{0.92f, 0.34f, 0.34f, 1.0f};

  void HighlightSprite(std::string_view itemSprite);
  void Pulse(size_t slot);
  void ShowTimeWarning(long long milliseconds);
  Platform::Image* TimerBack() const;

  std::vector<Platform::TweenHandle> _pulses;  // by slot
  SoundController* _soundController = nullptr;
  bool _rotateButtonsUsed = true;
  long long _warnedSecond = -1;  // the clock's second that last ticked; -1 while no warning shows
  glm::vec4 _timerColor{0.0f};   // the clock's own colour, kept while it shows red
  Platform::TweenHandle _warningPulse;
};

}  // namespace Tarvello::UI
