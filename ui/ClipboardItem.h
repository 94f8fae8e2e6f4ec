// One entry of the restricted-items clipboard: the item's picture and its name.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvello {

class ClipboardItem : public Platform::Component {
 public:
  Platform::Ref<Platform::Image> picture;
  Platform::Ref<Platform::Text> label;

  void Init(const std::string& itemSprite, const std::string& itemName) {
    picture->SetSprite(itemSprite);
    label->SetText(itemName);
  }
};

}  // namespace Tarvello
