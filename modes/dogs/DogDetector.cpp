// The scan meter's fill and its completion.
#include "modes/dogs/DogDetector.h"

#include "platform/engine/Time.h"

namespace Tarvello {

void DogDetector::EnableScan(bool enable) {
  _scan = enable;
  Progress->SetFillAmount(0.0f);
}

void DogDetector::Update() {
  if (!_scan) return;
  Progress->SetFillAmount(Progress->FillAmount() + FillPerSecond * GameTime().deltaTime);
  if (Progress->FillAmount() < 1.0f) return;
  // The listener runs first and may deactivate this object; the meter is emptied and stopped either way.
  ScanCompleted.Raise();
  EnableScan(false);
}

}  // namespace Tarvello
