// Reward button for the fail screen's offer of 120 more seconds after the time ran out, behind a rewarded ad.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "ui/RewardButton.h"

namespace Tarvello {

class AddTimeButton : public RewardButton {
 public:
  Platform::Ref<Platform::GameObject> restartBtn;  // the fail screen's restart button

 protected:
  const Platform::Ref<Platform::GameObject>& PlainButton() const override { return restartBtn; }
};

}  // namespace Tarvello
