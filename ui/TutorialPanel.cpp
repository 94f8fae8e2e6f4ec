// The first-launch hint: a hand showing the drag, dismissed by a drag of more than 100 pixels.
#include "ui/TutorialPanel.h"

#include <glm/geometric.hpp>

namespace Tarvello::UI {

void TutorialPanel::Update() {
  if (!_pointer) return;
  if (_pointer->Pressed()) {
    _touch = true;
    _touchPos = _pointer->Position();
  }
  if (_pointer->Released())
    _touch = false;
  else if (_touch && glm::distance(_touchPos, _pointer->Position()) > DismissDistance)
    Hide();
}

void TutorialPanel::Hide() {
  // Ends the press: the panel may be shown again later and must not count this drag twice.
  _touch = false;
  Hidden.Raise();
  Show(false);
}

}  // namespace Tarvello::UI
