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
  // The same point in pixels of the 1080 x 1920 reference screen the UI is laid out in, y up from its
  // bottom edge. The drag-pan cameras read this one, so a sweep across a given share of the screen pans
  // them as far in a small window or a phone's browser as in a large window.
  virtual glm::vec2 ReferenceInputPosition() const = 0;
  // The primary pointer (mouse button or touch) went down in this frame.
  virtual bool StartDragCamera() const = 0;
  // The primary pointer is held.
  virtual bool DragCamera() const = 0;
};

}  // namespace Tarvello::Services
