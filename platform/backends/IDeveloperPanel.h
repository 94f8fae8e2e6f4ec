// A panel of the developer overlay that the game fills: the window backend calls it while the overlay shows.
#pragma once

#include <vector>

#include "platform/backends/IDeveloperWidgets.h"
#include "platform/input/InputEvent.h"

namespace Platform {

// Drawn once a frame, after the scene and before the frame is presented. A button that changes the
// game does not act while drawing: it hands back input, which the backend delivers with the next
// frame's device events, so the change happens in that frame's updates (and is recorded as input).
class IDeveloperPanel {
 public:
  virtual ~IDeveloperPanel() = default;
  virtual void DrawDeveloperPanel(IDeveloperWidgets& widgets) = 0;
  // Moves out the input the panel's buttons made since the last call.
  virtual void TakeInput(std::vector<InputEvent>& out) = 0;
};

}  // namespace Platform
