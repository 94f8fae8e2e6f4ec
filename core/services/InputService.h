// The engine's pointer state behind IInputSource, answered fresh on every read; one per scene.
#pragma once

#include "core/services/IInputSource.h"
#include "platform/di/Injection.h"
#include "platform/engine/Engine.h"

namespace Tarvello::Services {

class InputService : public IInputSource {
 public:
  using Inject = Platform::Inject<Platform::Engine>;
  explicit InputService(const Platform::Engine& engine) : _engine(engine) {}

  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  glm::vec2 InputPosition() const override;
  bool StartDragCamera() const override { return _engine.Input().pointerPressed; }
  bool DragCamera() const override { return _engine.Input().pointerHeld; }

 private:
  const Platform::Engine& _engine;
  bool _enabled = false;  // every scene starts with the cameras locked
};

}  // namespace Tarvello::Services
