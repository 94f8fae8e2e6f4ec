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
  // Frame times summed in floats fall a hair short of 1 after exactly two seconds; that counts as full,
  // or the scan would take a frame longer.
  if (Progress->FillAmount() < 1.0f - FullTolerance) return;
  // The listener runs first and may deactivate this object; the meter is emptied and stopped either way.
  ScanCompleted.Raise();
  EnableScan(false);
}

}  // namespace Tarvello
