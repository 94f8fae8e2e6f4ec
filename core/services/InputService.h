// The platform's pointer behind IInputSource, answered fresh on every read; one per scene.
#pragma once

#include "core/services/IInputSource.h"
#include "platform/di/Injection.h"
#include "platform/ui/PointerService.h"

namespace Tarvello::Services {

class InputService : public IInputSource {
 public:
  using Inject = Platform::Inject<Platform::PointerService>;
  explicit InputService(const Platform::PointerService& pointer) : _pointer(pointer) {}

  bool Enabled() const override { return _enabled; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  glm::vec2 InputPosition() const override;
  glm::vec2 ReferenceInputPosition() const override;
  bool StartDragCamera() const override { return _pointer.Pressed(); }
  bool DragCamera() const override { return _pointer.Held(); }

 private:
  const Platform::PointerService& _pointer;
  bool _enabled = false;  // every scene starts with the cameras locked
};

}  // namespace Tarvello::Services
