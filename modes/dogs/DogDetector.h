// The dog's scan meter: a UI image that fills while the dog sniffs and reports a completed scan.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Tarvello {

// Sits on the meter's own object: the level controller pauses the meter by deactivating that object,
// and the meter then keeps its fill until the object is active again.
class DogDetector : public Platform::Component {
 public:
  static constexpr float FillPerSecond = 0.5f;  // a scan from empty takes 2 s of active frames
  static constexpr float FullTolerance = 1e-4f;

  Platform::Event<> ScanCompleted;
  Platform::Ref<Platform::Image> Progress;  // its fill amount, 0 to 1, is the scan's progress

  // Starts (true) or stops (false) the meter, empty either way; true during a scan starts it again.
  void EnableScan(bool enable);
  bool Scanning() const { return _scan; }

  void Update() override;

 private:
  bool _scan = false;
};

}  // namespace Tarvello
