// The lens inspection: the sweep over the camera's box, the items seen in the lens, the verdict buttons.
#include "devtools/bot/LensInspection.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "platform/physics/BoxCollider.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

// Takes one subject from Waiting to Judged, with a sweep and an aim in between when the policy
// calls for them. Note collects the items the lens passes over while the drag plays out, and Step
// reads that list once the sweep is over, so Note has to run during the sweep. Step makes one move
// per call and counts on the previous gesture having ended.
LensInspection::Station LensInspection::Station::Find(const BotView& view) {
  Station station;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return station;
  if (auto* detector = view.World().FindObjectOfType<Characters::Detector>(true)) {
    station.detector = detector;
    const auto* volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
    // Half the collider's width in world units: a size of 2 at a scale of 1.5 gives a radius of
    // 1.5. Without a collider the radius is zero.
    station.lensRadius = volume ? 0.5f * volume->Size().x * detector->GetTransform().LossyScale().x : 0.0f;
  }
  station.passButton = ui->mainControlsPanel->PassBtn;
  station.arrestButton = ui->mainControlsPanel->ArrrestBtn;
  return station;
}

// Going back to Waiting is what lets Step act again, since Judged ignores every call.
void LensInspection::Begin() {
  _phase = Phase::Waiting;
  _revealed.clear();
}

void LensInspection::Note(const Rig& rig, Characters::ScanTargetItem& item) {
  const Platform::Transform& lens = rig.station->detector->GetTransform();
  if (!lens.GetGameObject().ActiveInHierarchy()) return;
  // Only x and y count; the depth between lens and item is left out.
  if (glm::distance(glm::vec2(item.GetTransform().Position()), glm::vec2(lens.Position())) > rig.station->lensRadius)
    return;
  const Platform::Ref<Characters::ScanTargetItem> seen(&item);
  // An item stays under the lens for many frames, so it is added only the first time.
  if (std::find(_revealed.begin(), _revealed.end(), seen) == _revealed.end()) _revealed.push_back(seen);
}

void LensInspection::Step(const BotView& view, const Rig& rig, const std::set<std::string>& listed,
                          BotPointer& pointer) {
  switch (_phase) {
    case Phase::Waiting:
      if (_policy == BotPolicy::Idle) return;
      if (_policy == BotPolicy::Perfect || _ruleSweepsFirst) {
        Sweep(view, rig, pointer);
        return;
      }
      Judge(view, rig, BotPolicies::ArrestsByRule(_policy, _coin), pointer);
      return;
    case Phase::Sweeping:
      if (_policy == BotPolicy::Perfect)
        Aim(view, rig, listed, pointer);
      else
        Judge(view, rig, BotPolicies::ArrestsByRule(_policy, _coin), pointer);
      return;
    case Phase::Aiming:
      Judge(view, rig, true, pointer);
      return;
    case Phase::Judged:
      // The buttons still take presses long after the verdict: it was pressed as the time ran out, and
      // the extra time has brought them back. The verdict is given again.
      if (++_judgedFor > LostPressFrames) _phase = Phase::Waiting;
      return;
  }
}

// Row by row across the camera's whole box, top to bottom, each row the other way.
void LensInspection::Sweep(const BotView& view, const Rig& rig, BotPointer& pointer) {
  const auto rows = PanGesture::SweepRows(rig.camera, rig.low, rig.high, rig.station->lensRadius);
  pointer.Drag(PanGesture::Through(view, rig.camera, rows, rig.sensitivity));
  _phase = Phase::Sweeping;
}

// A listed item seen in the lens: bring the lens back to rest on it; Arrest follows. Nothing listed: Pass.
void LensInspection::Aim(const BotView& view, const Rig& rig, const std::set<std::string>& listed,
                         BotPointer& pointer) {
  auto found = std::find_if(_revealed.begin(), _revealed.end(),
                            [&](const auto& item) { return item && listed.contains(item->sprite); });
  if (found == _revealed.end()) {
    Judge(view, rig, false, pointer);
    return;
  }
  const glm::vec3 shift = (*found)->GetTransform().Position() - rig.station->detector->GetTransform().Position();
  const glm::vec3 target = PanGesture::Towards(rig.camera, shift, rig.low, rig.high);
  pointer.Drag(PanGesture::Through(view, rig.camera, {target}, rig.sensitivity), RestFrames);
  pointer.Wait(RestFrames);
  _phase = Phase::Aiming;
}

void LensInspection::Judge(const BotView& view, const Rig& rig, bool arrest, BotPointer& pointer) {
  pointer.Tap(view.CentreOf(arrest ? *rig.station->arrestButton : *rig.station->passButton));
  _phase = Phase::Judged;
  _judgedFor = 0;
}

}  // namespace Tarvello::Bot
