// Flashes a group of images white after 15 seconds without a touch on the hinted controls, and every 15 seconds after.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Tarvello {

class BlinkHint : public Platform::Component {
 public:
  static constexpr float Delay = 15.0f;

  std::vector<Platform::Ref<Platform::Image>> images;
  glm::vec4 normalColor{1.0f};
  std::vector<Platform::Ref<Platform::Button>> touchButtons;  // a press on any of them calls Touch

  // Ends a flash at once and starts the 15-second wait again.
  void Touch();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr float FlashStepSeconds = 0.1f;
  static constexpr int FlashSteps = 5;  // white, normal, white, normal, white

  void Blink();
  void StopBlink();
  void SetColor(const glm::vec4& color);
  Platform::Sequence BlinkAnim();

  // Game time of the last touch or the start of the last flash: flashes come 15 s apart, start to start.
  double _touchTime = Delay;
  Platform::SequenceHandle _blinkAnim;
};

}  // namespace Tarvello
