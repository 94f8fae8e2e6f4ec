// The money of a right verdict, shown as it is earned: "+250" rising over the play and fading, with a coin sound.
#include "ui/EarningsPopup.h"

#include <algorithm>
#include <string>

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Tarvello::UI {

void EarningsPopup::Show(int amount) {
  if (!label) return;
  Platform::RectTransform* rect = label->GetRectTransform();
  if (rect && !_restPosition) _restPosition = rect->AnchoredPosition();
  label->SetText("+" + std::to_string(amount));
  GetGameObject().SetActive(true);
  if (_rise.IsRunning()) StopSequence(_rise);
  _rise = StartSequence(Rise());
  if (_soundController) _soundController->PlaySound(CoinClip);
}

Platform::Sequence EarningsPopup::Rise() {
  for (float t = 0.0f; t < 1.0f; t += GameTime().deltaTime / RiseSeconds) {
    Place(t);
    co_await Platform::EndOfFrame{};
  }
  Place(1.0f);
  _rise = {};
  GetGameObject().SetActive(false);
}

// t from 0 to 1 over the rise: it eases up, shrinks from its pop to its size, and fades over the second half.
void EarningsPopup::Place(float t) {
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  if (Platform::RectTransform* rect = label->GetRectTransform(); rect && _restPosition)
    rect->SetAnchoredPosition(*_restPosition + glm::vec2(0.0f, RiseDistance * eased));
  const float scale = PopScale + (1.0f - PopScale) * std::min(1.0f, t * 4.0f);
  label->GetTransform().SetLocalScale({scale, scale, 1.0f});
  glm::vec4 color = label->Color();
  color.w = t < HoldFraction ? 1.0f : std::max(0.0f, (1.0f - t) / (1.0f - HoldFraction));
  label->SetColor(color);
}

}  // namespace Tarvello::UI
