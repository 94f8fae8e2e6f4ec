// Keeps what a modal screen covers from showing through its dim: hides those objects while the screen is up.
#include "ui/ScreenCover.h"

namespace Tarvello::UI {

void ScreenCover::OnEnable() {
  for (const Platform::Ref<Platform::GameObject>& object : hideWhileUp)
    if (object && object->ActiveSelf()) {
      object->SetActive(false);
      _hidden.push_back(object);
    }
  for (const Platform::Ref<Platform::GameObject>& object : hideForGood)
    if (object) object->SetActive(false);
}

void ScreenCover::OnDisable() {
  // A scene being torn down takes the screen and what it hid together: nothing is to come back then.
  if (GetGameObject().IsAlive())
    for (const Platform::Ref<Platform::GameObject>& object : _hidden)
      if (object) object->SetActive(true);
  _hidden.clear();
}

}  // namespace Tarvello::UI
