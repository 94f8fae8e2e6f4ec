// The list of the level's restricted items shown before the action starts; closing it starts the level.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Tarvello {

// The banner is hidden while the clipboard is up and shown again when the player closes it.
class Clipboard : public Platform::Component {
 public:
  static constexpr size_t PlaceholdersUsed = 3;

  Platform::Event<> Hidden;
  Platform::TemplateRef itemPrefab;                                   // a ClipboardItem
  std::vector<Platform::Ref<Platform::GameObject>> itemPlaceholders;  // the first three take the entries
  Platform::Ref<Platform::Button> closeButton;                        // bound to Hide
  Platform::Ref<Platform::Text> line;  // under the title: what the player is to do with what carries these

  // Adds one entry per restricted item (its icon and display name), cycling through the placeholders 0, 1, 2, 0, 1,
  // ..., and shows the clipboard. Entries of an earlier call stay where they are.
  void Show(std::span<const Characters::ScanTargetItemPrefab> items);
  // A mode's own words for the line under the title; the content's stand until a mode sets its own.
  void SetLine(std::string text);
  // The close button's click handler.
  void Hide();

  void Awake() override;

 private:
  void AddEntry(const Characters::ScanTargetItemPrefab& item, Platform::GameObject& placeholder);
};

}  // namespace Tarvello
