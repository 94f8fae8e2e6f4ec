// A UI root with just the controls panel's restricted-item slots, which the item sources fill.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "ui/MainControlsPanel.h"
#include "ui/UIController.h"

namespace ScreeningTests {

// Builds its objects in the caller's world and keeps just a plain pointer to the controller, so
// use it only while that world and its UI object exist.
struct RestrictedIcons {
  explicit RestrictedIcons(Platform::World& world) {
    Platform::GameObject& root = world.CreateGameObject("UI");
    ui = &root.AddComponent<Tarvello::UI::UIController>();
    Platform::GameObject& controls = world.CreateGameObject("MainControls", &root.GetTransform());
    ui->mainControlsPanel = &controls.AddComponent<Tarvello::UI::MainControlsPanel>();
    // The slots are added in the order of their numbers, so position i in the list is Slot i.
    for (int i = 0; i < 3; ++i)
      ui->mainControlsPanel->restrictedItemIcons.emplace_back(
          &world.CreateGameObject("Slot" + std::to_string(i), &controls.GetTransform())
               .AddComponent<Platform::Image>());
  }
  // Reads the images afresh on each call and returns one name per slot, in slot order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> sprites;
    for (const auto& slot : ui->mainControlsPanel->restrictedItemIcons) sprites.push_back(slot->Sprite());
    return sprites;
  }

  Tarvello::UI::UIController* ui = nullptr;
};

}  // namespace ScreeningTests
