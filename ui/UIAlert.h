// The alert image that blinks three times when a passenger starts walking to the inspection point.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarvello::UI {

class UIAlert : public Platform::Component {
 public:
  Platform::Ref<Platform::Image> image;
  Platform::Ref<Platform::Text> mark;  // the "!" over the image: it fades with it

  // Shows the alert and starts three blinks; a blink under way starts over from the first one.
  void Blink();

 private:
  static constexpr int Blinks = 3;
  static constexpr float FadeSpeed = 7.0f;  // alpha per second: each fade takes about 1/7 s

  Platform::Sequence BlinkAnimation();
  void SetAlpha(float alpha);
  void SetMarkAlpha(float alpha);

  Platform::SequenceHandle _blinkAnimation;
};

}  // namespace Tarvello::UI
