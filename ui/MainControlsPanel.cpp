// The in-level controls: level timer, level icon, restricted-item icons, Pass / Arrest and the rotate buttons.
#include "ui/MainControlsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Tarvello::UI {

namespace {

Platform::Button* ButtonOf(const Platform::Ref<Platform::GameObject>& object) {
  return object ? object->GetComponent<Platform::Button>() : nullptr;
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void MainControlsPanel::Awake() {
  if (auto* pass = ButtonOf(PassBtn)) pass->OnClick.Subscribe([this] { OnPassClicked(); });
  if (auto* arrest = ButtonOf(ArrrestBtn)) arrest->OnClick.Subscribe([this] { OnArrestClicked(); });
  if (auto* left = ButtonOf(RotateLeftBtn)) {
    left->OnPress.Subscribe([this] { OnRotateLeftPressed(true); });
    left->OnRelease.Subscribe([this] { OnRotateLeftPressed(false); });
  }
  if (auto* right = ButtonOf(RotateRightBtn)) {
    right->OnPress.Subscribe([this] { OnRotateRightPressed(true); });
    right->OnRelease.Subscribe([this] { OnRotateRightPressed(false); });
  }
}

void MainControlsPanel::SetTime(float time) {
  // A duration at whole milliseconds, as a clock would hold it: 59.9996 s already reads 01:00.
  const long long milliseconds = std::max(0LL, std::llround(static_cast<double>(time) * 1000.0));
  const long long minutes = milliseconds / 60000 % 60;
  const long long seconds = milliseconds / 1000 % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  timerLabel->SetText(text);
  ShowTimeWarning(milliseconds);
}

// The warning follows what the clock reads, so the red and the ticks come with the digits changing; the last
// fraction of a second reads 00:00 and stays red without a tick of its own. More time (an extra-time reward,
// the next passenger's own time) turns it off again.
void MainControlsPanel::ShowTimeWarning(long long milliseconds) {
  Platform::Image* back = TimerBack();
  const long long wholeSeconds = milliseconds / 1000;
  if (milliseconds <= 0 || wholeSeconds > WarningSeconds) {
    if (_warnedSecond >= 0 && back) back->SetColor(_timerColor);
    _warnedSecond = -1;
    return;
  }
  if (wholeSeconds == _warnedSecond) return;
  if (_warnedSecond < 0 && back) {
    _timerColor = back->Color();
    back->SetColor(WarningColor);
  }
  _warnedSecond = wholeSeconds;
  if (wholeSeconds == 0) return;
  if (_soundController) _soundController->PlaySound(TickClip);
  if (!Timer) return;
  Platform::Transform& clock = Timer->GetTransform();
  if (_warningPulse.IsActive()) _warningPulse.Kill();
  clock.SetLocalScale({1.0f, 1.0f, 1.0f});
  _warningPulse = GetWorld()
                      .Tweens()
                      .Scale(clock, {WarningPulseScale, WarningPulseScale, 1.0f}, WarningPulseSeconds)
                      .SetLoops(2, Platform::LoopType::Yoyo);
}

Platform::Image* MainControlsPanel::TimerBack() const {
  return Timer ? Timer->GetComponent<Platform::Image>() : nullptr;
}

void MainControlsPanel::SetProgress(int done, int total) {
  if (progressLabel) progressLabel->SetText(std::to_string(done) + "/" + std::to_string(total));
}

void MainControlsPanel::UseRotateButtons(bool used) {
  _rotateButtonsUsed = used;
  if (!used) {
    SetActive(RotateLeftBtn, false);
    SetActive(RotateRightBtn, false);
  }
}

void MainControlsPanel::SetRestrictedItemnIcons(const std::vector<std::string>& sprites) {
  const size_t count = std::min(sprites.size(), restrictedItemIcons.size());
  for (size_t i = 0; i < count; ++i) {
    Platform::Image& icon = *restrictedItemIcons[i];
    icon.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    icon.SetSprite(sprites[i]);
    icon.SetPreserveAspect(true);
    if (auto* rect = icon.GetRectTransform()) rect->SetSizeDelta({IconSize, IconSize});
  }
}

void MainControlsPanel::ShowActionButtons(bool show) {
  SetActive(PassBtn, show);
  SetActive(ArrrestBtn, show);
  SetActive(RotateLeftBtn, show && _rotateButtonsUsed);
  SetActive(RotateRightBtn, show && _rotateButtonsUsed);
  SetActive(Timer, show);
}

void MainControlsPanel::HighlightItem(const Characters::ScanTargetItem& item) { HighlightSprite(item.sprite); }

void MainControlsPanel::HighlightSprite(std::string_view itemSprite) {
  // A slot or an item without a sprite matches nothing: the empty name is inside every other name.
  if (itemSprite.empty()) return;
  for (size_t i = 0; i < restrictedItemIcons.size(); ++i) {
    const std::string& slotSprite = restrictedItemIcons[i]->Sprite();
    if (slotSprite.empty()) continue;
    if (slotSprite.find(itemSprite) != std::string::npos || itemSprite.find(slotSprite) != std::string_view::npos) {
      Pulse(i);
      return;
    }
  }
}

void MainControlsPanel::Pulse(size_t slot) {
  if (_pulses.size() < restrictedItemIcons.size()) _pulses.resize(restrictedItemIcons.size());
  Platform::Transform& target = restrictedItemIcons[slot]->GetTransform();
  // A pulse still running would make the new one start, and so end, enlarged: restart from unit scale.
  if (_pulses[slot].IsActive()) {
    _pulses[slot].Kill();
    target.SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  _pulses[slot] = GetWorld()
                      .Tweens()
                      .Scale(target, {PulseScale, PulseScale, PulseScale}, PulseSeconds)
                      .SetLoops(PulseLoops, Platform::LoopType::Yoyo);
}

void MainControlsPanel::SetLevelIcon(const std::string& icon) { levelImg->SetSprite(icon); }

}  // namespace Tarvello::UI
