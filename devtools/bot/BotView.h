// The bot's eyes: what is on screen in the active scene, and where a button sits in window pixels.
#pragma once

#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerService.h"

namespace Tarvello::UI {
class UIController;
}

namespace Tarvello::Bot {

// Reads the world as a player sees the screen; nothing here changes it.
class BotView {
 public:
  BotView(Platform::World& world, const Platform::PointerService& pointer, const Platform::EventSystem& events)
      : _world(world), _pointer(pointer), _events(events) {}

  Platform::World& World() const { return _world; }
  double Now() const { return _world.GetTime().time; }
  glm::vec2 WindowSize() const { return _pointer.WindowSize(); }
  glm::vec2 ScreenCentre() const { return WindowSize() * 0.5f; }

  // The UI root of the active scene; none in a scene without one. Found once per scene load.
  UI::UIController* Ui() const;
  static bool Visible(const Platform::GameObject& object) { return object.ActiveInHierarchy(); }
  // The centre of an object's rectangle, in window pixels.
  glm::vec2 CentreOf(const Platform::GameObject& object) const;
  // The button is shown, takes presses now, and nothing covers its centre: a tap there presses it.
  bool CanPress(const Platform::GameObject& object) const;
  // The sprites of the restricted-item icons the in-level controls show.
  std::set<std::string> RestrictedSprites() const;
  // No UI under this window pixel: a press there reaches the scene.
  bool IsFree(glm::vec2 windowPixel) const { return _events.RaycastAt(windowPixel) == nullptr; }
  // Where a drag planned from `start` can begin: `start`, or the nearest free pixel `step` or twice `step`
  // above or below it (above first); `start` itself when all of them land on a control.
  glm::vec2 FreeSpotNear(glm::vec2 start, float step) const;

 private:
  Platform::World& _world;
  const Platform::PointerService& _pointer;
  const Platform::EventSystem& _events;
  mutable Platform::Ref<UI::UIController> _ui;
  mutable int _uiSceneLoad = -1;
};

}  // namespace Tarvello::Bot
