// The D key completes the current level through the UI root's developer skip; the overlay's button presses it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

// The skip arrives as a key so that a recorded session holds it like any other input and its replay
// skips at the same frame. It runs in the frame's updates, never in the middle of drawing. A scene
// without a UI root (or whose root has no completion rule) ignores the key.
class LevelSkipKey : public Platform::Component {
 public:
  static constexpr Platform::Key SkipKey = Platform::Key::D;

  void Construct(const Platform::PointerService& input) { _input = &input; }
  void Update() override;

 private:
  const Platform::PointerService* _input = nullptr;
};

}  // namespace Tarvello
