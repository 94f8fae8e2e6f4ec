// The first-launch hint: a hand showing the drag, dismissed by a drag of more than 100 pixels.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/ui/PointerService.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

class TutorialPanel : public UIPanel {
 public:
  static constexpr float DismissDistance = 100.0f;  // window pixels

  Platform::Event<> Hidden;

  void Construct(const Platform::PointerService& pointer) { _pointer = &pointer; }

  void ShowTutorial() { Show(true); }

  // A tap, or a drag of 100 pixels or less, leaves the tutorial up.
  void Update() override;

 private:
  void Hide();

  const Platform::PointerService* _pointer = nullptr;
  bool _touch = false;
  glm::vec2 _touchPos{0.0f};
};

}  // namespace Tarvello::UI
