// Reward button for the win screen's offer to triple the money total, behind a rewarded ad.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "ui/RewardButton.h"

namespace Tarvello {

class ClaimButton : public RewardButton {
 public:
  Platform::Ref<Platform::GameObject> nextLevelBtn;  // the win screen's next-level button

 protected:
  const Platform::Ref<Platform::GameObject>& PlainButton() const override { return nextLevelBtn; }
};

}  // namespace Tarvello
