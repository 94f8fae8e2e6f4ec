// The first-launch hint: a hand showing the drag, dismissed by a drag of more than 100 pixels.
#include "ui/TutorialPanel.h"

#include <glm/geometric.hpp>

#include "platform/ui/Canvas.h"

namespace Tarvello::UI {

void TutorialPanel::Update() {
  if (!_pointer) return;
  if (_pointer->Pressed()) {
    _touch = true;
    _touchPos = _pointer->Position();
  }
  if (_pointer->Released()) {
    _touch = false;
    RestHand();
  } else if (_touch && glm::distance(_touchPos, _pointer->Position()) > DismissDistance) {
    Hide();
  } else if (_touch) {
    FollowFinger();
  }
}

// The drag so far, from window pixels (y down) to the canvas's reference pixels (y up).
void TutorialPanel::FollowFinger() {
  if (!hand) return;
  if (!_handRest) _handRest = hand->AnchoredPosition();
  const glm::vec2 drag = _pointer->Position() - _touchPos;
  const float scale = Platform::Canvas::ScaleFactor(_pointer->WindowSize());
  hand->SetAnchoredPosition(*_handRest + glm::vec2(drag.x, -drag.y) / scale);
}

void TutorialPanel::RestHand() {
  if (hand && _handRest) hand->SetAnchoredPosition(*_handRest);
}

void TutorialPanel::Hide() {
  // Ends the press: the panel may be shown again later and must not count this drag twice.
  _touch = false;
  RestHand();
  Hidden.Raise();
  Show(false);
}

}  // namespace Tarvello::UI
