// Keeps what a modal screen covers from showing through its dim: hides those objects while the screen is up.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::UI {

class ScreenCover : public Platform::Component {
 public:
  // Given back when the screen goes, each only if it was up when the screen came (the HUD).
  std::vector<Platform::Ref<Platform::GameObject>> hideWhileUp;
  // Left hidden: the modes bring these back themselves when play resumes (the in-level controls).
  std::vector<Platform::Ref<Platform::GameObject>> hideForGood;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Platform::Ref<Platform::GameObject>> _hidden;  // of hideWhileUp, what this screen hid
};

}  // namespace Tarvello::UI
