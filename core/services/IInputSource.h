// The pointer as the cameras read it, with the on/off switch the mode controllers set.
#pragma once

#include <glm/vec2.hpp>

namespace Tarvello::Services {

class IInputSource {
 public:
  virtual ~IInputSource() = default;

  // Whether the cameras may be dragged; the source itself does not look at it.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Pointer position in screen pixels from the bottom-left corner: a finger moving up gives a positive y delta.
  virtual glm::vec2 InputPosition() const = 0;
  // The primary pointer (mouse button or touch) went down in this frame.
  virtual bool StartDragCamera() const = 0;
  // The primary pointer is held.
  virtual bool DragCamera() const = 0;
};

}  // namespace Tarvello::Services
