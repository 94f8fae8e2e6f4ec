// Weak handle to a tween: configure it right after creation, ask whether it runs, kill it.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace Platform {

// Reads as not active once the tween has ended for any reason; calls on such a handle do nothing.
//   world.Tweens().Scale(rect.GetTransform(), {1.5f, 1.5f, 1.5f}, 0.1f).SetLoops(6, LoopType::Yoyo);
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

  bool IsActive() const;
  // Stops where it is; the completion callback does not run.
  void Kill();
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetEase(Ease ease);
  // Runs once, when the last loop ends; never for endless or killed tweens.
  TweenHandle& OnComplete(std::function<void()> callback);

 private:
  std::weak_ptr<Tween> _tween;
};

}  // namespace Platform
