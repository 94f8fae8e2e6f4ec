// Flashes a group of images white after 15 seconds without a touch on the hinted controls, and every 15 seconds after.
#include "ui/BlinkHint.h"

#include "platform/engine/Time.h"

namespace Tarvello {

namespace {
constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void BlinkHint::Awake() {
  for (const auto& button : touchButtons)
    if (button) button->OnPress.Subscribe([this] { Touch(); });
}

void BlinkHint::OnEnable() { _touchTime = GameTime().time; }

void BlinkHint::Update() {
  if (GameTime().time - _touchTime > Delay) {
    _touchTime = GameTime().time;
    Blink();
  }
}

void BlinkHint::Touch() {
  StopBlink();
  _touchTime = GameTime().time;
}

void BlinkHint::Blink() {
  StopBlink();
  _blinkAnim = StartSequence(BlinkAnim());
}

void BlinkHint::StopBlink() {
  if (!_blinkAnim.IsRunning()) return;
  StopSequence(_blinkAnim);
  _blinkAnim = {};
  SetColor(normalColor);
}

void BlinkHint::SetColor(const glm::vec4& color) {
  for (const auto& image : images)
    if (image) image->SetColor(color);
}

Platform::Sequence BlinkHint::BlinkAnim() {
  for (int step = 0;; ++step) {
    if (step >= FlashSteps) {
      StopBlink();  // ends this sequence and restores the normal colour
      co_return;
    }
    SetColor(step % 2 == 0 ? White : normalColor);
    co_await Platform::Seconds{FlashStepSeconds};
  }
}

}  // namespace Tarvello
