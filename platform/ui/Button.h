// A pressable UI element: press, release and click events, and whether it takes presses at all.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

// The pointer reaches a button through the raycast-target graphics of its object and of its
// children (a label on a button hits the button). The event system raises, in this order:
// - OnPress when the pointer goes down over it;
// - OnRelease when the pointer that pressed it goes up, wherever that is;
// - OnClick right after OnRelease when the pointer went up over the same button.
// Every OnPress is followed by one OnRelease while the button lives, even if it was hidden or made
// non-interactable in between; it then gets no OnClick.
class Button : public Component {
 public:
  Event<> OnClick;
  Event<> OnPress;
  Event<> OnRelease;

  // A non-interactable button still catches the pointer (nothing under it is pressed) but does nothing.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  // Active in the hierarchy, enabled and interactable.
  bool CanBePressed() const { return IsActiveAndEnabled() && _interactable; }

 private:
  bool _interactable = true;
};

}  // namespace Platform
