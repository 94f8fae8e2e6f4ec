// The money of a right verdict, shown as it is earned: "+250" rising over the play and fading, with a coin sound.
#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "core/SoundController.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Text.h"

namespace Tarvello::UI {

// Sits under the modal screens: a verdict that ends the level is counted again on the win screen.
class EarningsPopup : public Platform::Component {
 public:
  static constexpr std::string_view CoinClip = "coin";

  Platform::Ref<Platform::Text> label;

  void Construct(SoundController& soundController) { _soundController = &soundController; }

  // Shows "+amount" at its resting place and lets it rise and fade; a new one starts over at once.
  void Show(int amount);

 private:
  static constexpr float RiseSeconds = 1.1f;
  static constexpr float RiseDistance = 150.0f;  // reference pixels
  static constexpr float HoldFraction = 0.5f;    // fully opaque for this part of the rise, then fading
  static constexpr float PopScale = 1.3f;        // it lands big and settles to its size

  Platform::Sequence Rise();
  void Place(float t);

  SoundController* _soundController = nullptr;
  Platform::SequenceHandle _rise;
  std::optional<glm::vec2> _restPosition;  // where the label sits in the content, taken at the first Show
};

}  // namespace Tarvello::UI
