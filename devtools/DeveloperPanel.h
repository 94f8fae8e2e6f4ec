// The game's part of the developer overlay (under the backend's frame time): scene and level slot, progress record, level skip.
#pragma once

#include <vector>

#include "app/SceneDirector.h"
#include "platform/backends/IDeveloperPanel.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/World.h"

namespace Tarvello {

// Reads everything afresh at each draw (the project objects exist only once the first scene has
// loaded). The skip button does not complete the level itself: it presses the skip key for the next
// frame, so the level completes in that frame's updates and a recording holds the press.
class DeveloperPanel : public Platform::IDeveloperPanel {
 public:
  static constexpr const char* SkipButton = "Complete level (D)";

  DeveloperPanel(Platform::World& world, SceneDirector& director) : _world(world), _director(director) {}

  void DrawDeveloperPanel(Platform::IDeveloperWidgets& widgets) override;
  void TakeInput(std::vector<Platform::InputEvent>& out) override;

 private:
  Platform::World& _world;
  SceneDirector& _director;
  std::vector<Platform::InputEvent> _pressed;
};

}  // namespace Tarvello
