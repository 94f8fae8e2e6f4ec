// What the extra-time, skip and claim buttons share: a rewarded ad on press, one reward per earned ad.
#pragma once

#include <glm/vec4.hpp>
#include <optional>

#include "ads/AdRewarded.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Tarvello {

// A reward button sits beside a plain button (restart or next level) of its screen. A press shows the
// scene's rewarded ad; when that show earns its reward the button raises RewardEarned, hides itself
// and brings the plain button back, so it is used at most once per appearance. While no rewarded ad
// is ready the button is greyed out and takes no presses, so the player sees why nothing happens.
class RewardButton : public Platform::Component {
 public:
  Platform::Event<> RewardEarned;

  // The click handler of the button on this object.
  void OnClim();

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  // The restart button beside AddTimeButton and SkipButton, the next-level button beside ClaimButton.
  virtual const Platform::Ref<Platform::GameObject>& PlainButton() const = 0;

 private:
  static constexpr glm::vec4 NotReadyColor{0.62f, 0.62f, 0.62f, 1.0f};

  Platform::Sequence RefreshPlainButton();
  void OnRewardedAdEarned();
  AdRewarded* Placement();
  void RefreshReadiness();
  void ShowReady(bool ready);

  Platform::Ref<AdRewarded> _placement;
  Platform::Ref<Platform::Button> _button;
  Platform::Ref<Platform::Image> _image;
  glm::vec4 _readyColor{1.0f};
  std::optional<bool> _shownReady;
};

}  // namespace Tarvello
