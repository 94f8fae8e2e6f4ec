// What the camera showed during a level attempt: frames spent inside a body, and judged subjects lost from view.
#pragma once

#include <optional>
#include <vector>

#include "devtools/bot/BotView.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFrame.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Bot {

// Fed once a frame. A body is a character, bag or car on the floor; the camera should never be inside
// one. A subject is the body a verdict was about: from the verdict until it leaves the scene the player
// should see it go, so the longest stretch it spends out of view is kept.
class CameraWatch {
 public:
  // Counts this frame when the rendering camera stands inside the box of one of `bodies`, and follows
  // the judged subject; `subjectLeft` says it has gone although its object lives on.
  void Frame(const BotView& view, const std::vector<Platform::GameObject*>& bodies, bool subjectLeft);
  // A verdict on `subject` (none: nothing to follow). A subject still followed is let go.
  void Judged(const BotView& view, Platform::GameObject* subject);
  // The attempt is over: a subject still followed counts up to now.
  void Stop(const BotView& view);

  const Platform::GameObject* Subject() const { return _subject.Get(); }
  int InsideFrames() const { return _insideFrames; }
  double LongestUnseen() const { return _longestUnseen; }

 private:
  void Follow(const BotView& view, const Platform::FrameCamera& camera, bool left);
  void CloseStretch(double now);

  int _insideFrames = 0;
  double _longestUnseen = 0.0;
  Platform::Ref<Platform::GameObject> _subject;
  std::optional<double> _unseenSince;  // game time the followed subject went out of view
};

}  // namespace Tarvello::Bot
