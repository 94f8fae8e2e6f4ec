// The first-launch hint: a hand showing the drag, dismissed by a drag of more than 100 pixels.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

class TutorialPanel : public UIPanel {
 public:
  static constexpr float DismissDistance = 100.0f;  // window pixels

  Platform::Event<> Hidden;
  // Follows the finger while it is down, so a drag too short to dismiss the panel still gets an answer;
  // it goes back to its place when the finger lifts.
  Platform::Ref<Platform::RectTransform> hand;

  void Construct(const Platform::PointerService& pointer) { _pointer = &pointer; }

  void ShowTutorial() { Show(true); }

  // A tap, or a drag of 100 pixels or less, leaves the tutorial up.
  void Update() override;

 private:
  void Hide();
  void FollowFinger();
  void RestHand();

  const Platform::PointerService* _pointer = nullptr;
  bool _touch = false;
  glm::vec2 _touchPos{0.0f};
  std::optional<glm::vec2> _handRest;  // the hand's place in the content, taken at the first press
};

}  // namespace Tarvello::UI
