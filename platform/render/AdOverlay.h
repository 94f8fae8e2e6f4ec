// The simulated ads as the player sees them: a banner strip, and full-screen ads with a countdown and a close button.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/render/RenderFrame.h"

namespace Platform {

class LocalAdsProvider;

// Drawn over the game's own UI. While a full-screen ad is up every press belongs to it: the game sees
// nothing until the ad closes. The close button of an interstitial appears when the countdown ends;
// a rewarded ad can be closed at any time, but only a view to the end earns the reward.
class AdOverlay {
 public:
  explicit AdOverlay(LocalAdsProvider& ads) : _ads(ads) {}

  // `now` is game time (the ads' clock); the layout fills the window's whole visible area.
  void AppendDraws(double now, glm::vec2 windowSize, std::vector<UiDraw>& out) const;
  // True when the event is the overlay's and must not reach the game. A press taken by the overlay
  // keeps its moves and its release; a press the game saw keeps its release too, so no button sticks.
  bool TakePointer(const InputEvent& event, double now, glm::vec2 windowSize);

  // The places the player can press, in reference pixels (for tests and tools).
  struct Layout {
    UiRect screen;  // the whole visible area
    UiRect card;
    UiRect close;
    UiRect action;  // the advertised product's button: takes presses, does nothing
    UiRect banner;
  };
  static Layout LayoutFor(glm::vec2 windowSize);

 private:
  void AppendBanner(const Layout& layout, std::vector<UiDraw>& out) const;
  void AppendFullScreen(const Layout& layout, double now, std::vector<UiDraw>& out) const;
  bool CanClose(double now) const;

  LocalAdsProvider& _ads;
  bool _capturing = false;     // a press the overlay took is still down
  bool _pressedClose = false;  // ... and it went down on the close button
};

}  // namespace Platform
