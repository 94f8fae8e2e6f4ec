// The alert image that blinks three times when a passenger starts walking to the inspection point.
#include "ui/UIAlert.h"

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::UI {

// Runs the blink as a sequence over several frames: Blink activates the object and stops an
// earlier run so that two never fight over the alpha, and the run switches the object off again
// when it ends.
void UIAlert::Blink() {
  GetGameObject().SetActive(true);
  if (_blinkAnimation.IsRunning()) StopSequence(_blinkAnimation);
  _blinkAnimation = StartSequence(BlinkAnimation());
}

Platform::Sequence UIAlert::BlinkAnimation() {
  for (int blink = 0; blink < Blinks; ++blink) {
    // At 60 frames a second t grows by about 0.117, so the last alpha set is about 0.93, not 1.
    for (float t = 0.0f; t <= 1.0f; t += GameTime().deltaTime * FadeSpeed) {
      SetAlpha(t);
      co_await Platform::EndOfFrame{};
    }
    for (float t = 1.0f; t >= 0.0f; t -= GameTime().deltaTime * FadeSpeed) {
      SetAlpha(t);
      co_await Platform::EndOfFrame{};
    }
  }
  // A fade can stop short of zero too.
  image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  SetMarkAlpha(0.0f);
  _blinkAnimation = {};
  GetGameObject().SetActive(false);
}

void UIAlert::SetAlpha(float alpha) {
  glm::vec4 color = image->Color();
  color.w = alpha;
  image->SetColor(color);
  SetMarkAlpha(alpha);
}

void UIAlert::SetMarkAlpha(float alpha) {
  if (!mark) return;
  glm::vec4 color = mark->Color();
  color.w = alpha;
  mark->SetColor(color);
}

}  // namespace Tarvello::UI
