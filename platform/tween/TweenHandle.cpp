// Tween handle calls, each a no-op once the tween is gone.
#include "platform/tween/TweenHandle.h"

namespace Platform {

// Each call locks the weak pointer first, which keeps the tween alive until the call returns.
bool TweenHandle::IsActive() const {
  auto tween = _tween.lock();
  // An ended tween may still be owned elsewhere, so a successful lock alone does not mean it runs.
  return tween && tween->IsRunning();
}

void TweenHandle::Kill() {
  if (auto tween = _tween.lock()) tween->Kill();
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto tween = _tween.lock()) tween->SetLoops(loops, type);
  // Returned even without a tween, so chained calls still work.
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto tween = _tween.lock()) tween->SetEase(ease);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto tween = _tween.lock()) tween->SetOnComplete(std::move(callback));
  return *this;
}

}  // namespace Platform
