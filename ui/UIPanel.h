// Base of the screens held by the UI root: a panel is visible exactly when its own object is active.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::UI {

class UIPanel : public Platform::Component {
 public:
  void Show(bool state) { GetGameObject().SetActive(state); }
};

}  // namespace Tarvello::UI
