// The level-skip key.
#include "devtools/LevelSkipKey.h"

#include "platform/scene/World.h"
#include "ui/UIController.h"

namespace Tarvello {

// On the skip key's press, finds the current UI root and has it complete the level.
void LevelSkipKey::Update() {
  if (!_input->Input().KeyDown(SkipKey)) return;
  if (auto* root = GetWorld().FindObjectOfType<UI::UIController>()) root->Dev_CompleteLevel();
}

}  // namespace Tarvello
