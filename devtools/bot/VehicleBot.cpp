// The vehicle mode's bot: the round of the three places, the sweep at each, the look at the lens, the verdict.
#include "devtools/bot/VehicleBot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "modes/baggage/ItemSet.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

namespace {

using Place = CarLookupCameraController::LookupCameraPlace;

// World travel of the camera per pixel of finger movement to the right and up the screen.
glm::vec3 PerPixelRight(Place place) { return CarLookupCameraController::DragOffset(place, {1.0f, 0.0f}); }
glm::vec3 PerPixelUp(Place place) { return CarLookupCameraController::DragOffset(place, {0.0f, 1.0f}); }

// The finger travel (right, up) that keeps a camera offset within the bounds `low`..`high`, per axis.
glm::vec2 Reach(const glm::vec3& perPixel, const glm::vec3& low, const glm::vec3& high) {
  glm::vec2 reach{-1e9f, 1e9f};
  for (int axis = 0; axis < 3; ++axis) {
    if (perPixel[axis] == 0.0f) continue;
    const float a = low[axis] / perPixel[axis], b = high[axis] / perPixel[axis];
    reach = {std::max(reach.x, std::min(a, b)), std::min(reach.y, std::max(a, b))};
  }
  // A hair inside the bounds, so a stroke never presses against them.
  return {reach.x + 1.0f, reach.y - 1.0f};
}

}  // namespace

void VehicleBot::BeginAttempt() {
  _load = nullptr;
  _phase = Phase::Waiting;
  _placesSwept = 0;
  _finger = glm::vec2(0.0f);
  _strokes.clear();
  _revealed.clear();
}

VehicleBot::Scene VehicleBot::Look(const BotView& view) {
  Scene scene;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return scene;
  scene.camera = view.World().FindObjectOfType<CarLookupCameraController>();
  if (auto* detector = view.World().FindObjectOfType<Characters::Detector>(true)) {
    scene.lens = &detector->GetTransform();
    scene.volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
  }
  if (auto* car = view.World().FindObjectOfType<CarController>()) {
    if (car != _car.Get()) {
      _car = car;
      _carLoad = nullptr;
    }
    if (!_carLoad)
      if (auto* load = car->GetGameObject().GetComponentInChildren<ItemSet>()) _carLoad = load->GetGameObject();
    scene.load = _carLoad.Get();
  }
  scene.passButton = ui->mainControlsPanel->PassBtn.Get();
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn.Get();
  scene.nextButton = ui->mainControlsPanel->RotateRightBtn.Get();
  return scene;
}

bool VehicleBot::Ready(const BotView& view, const Scene& scene) {
  // The camera's clips play exactly while its drag is off: a switched-off animator means it rests.
  const auto* clips = scene.camera ? scene.camera->GetGameObject().GetComponent<Platform::Animator>() : nullptr;
  return clips && !clips->Enabled() && scene.passButton && view.CanPress(*scene.passButton);
}

void VehicleBot::Play(const BotView& view, BotPointer& pointer) {
  const Scene scene = Look(view);
  if (!scene.load || !scene.camera || !scene.lens || !scene.volume) return;
  if (scene.load != _load.Get()) {
    BeginAttempt();
    _load = scene.load;
  }
  NoteRevealed(scene);
  if (pointer.Busy()) return;

  switch (_phase) {
    case Phase::Waiting:
      if (Ready(view, scene)) StartCar(view, scene, pointer);
      return;
    case Phase::Sweeping:
      if (_strokes.empty())
        AfterSweep(view, scene, pointer);
      else
        NextStroke(pointer);
      return;
    case Phase::Aiming:
      if (!_strokes.empty()) {
        NextStroke(pointer);
        return;
      }
      pointer.Wait(RestFrames);
      _phase = Phase::Resting;
      return;
    case Phase::Resting:
      Press(view, scene.arrestButton, pointer);
      _phase = Phase::Judged;
      return;
    case Phase::Moving:
      if (scene.camera->CurrentPlace() == _movingFrom || !Ready(view, scene)) return;
      StartPlace(view, scene);
      return;
    case Phase::Judged:
      return;
  }
}

void VehicleBot::StartCar(const BotView& view, const Scene& scene, BotPointer& pointer) {
  if (_policy == BotPolicy::Idle) return;
  if (_policy != BotPolicy::Perfect) {
    Press(view, BotPolicies::ArrestsByRule(_policy, _coin) ? scene.arrestButton : scene.passButton, pointer);
    _phase = Phase::Judged;
    return;
  }
  StartPlace(view, scene);
}

// Row by row across the place's whole reach, top to bottom, each row the other way.
void VehicleBot::StartPlace(const BotView& view, const Scene& scene) {
  const Place place = scene.camera->CurrentPlace();
  _finger = glm::vec2(0.0f);
  const glm::vec2 across = Reach(PerPixelRight(place), scene.camera->min, scene.camera->max);
  const glm::vec2 updown = Reach(PerPixelUp(place), scene.camera->min, scene.camera->max);
  const float lens = scene.volume->Size().y * scene.lens->LossyScale().y;
  const float spacing = std::max(10.0f, lens * (1.0f - RowOverlap) / glm::length(PerPixelUp(place)));
  PlanStrokes(view, PanGesture::Zigzag({across.x, updown.x}, {across.y, updown.y}, spacing));
  _phase = Phase::Sweeping;
}

// A listed item seen in the lens: bring the lens back to rest on it. Nothing here: on to the next place,
// and after the third, let the car through.
void VehicleBot::AfterSweep(const BotView& view, const Scene& scene, BotPointer& pointer) {
  ++_placesSwept;
  if (const Characters::ScanTargetItem* item = ListedRevealed(view)) {
    PlanAim(view, scene, *item);
    _phase = Phase::Aiming;
    return;
  }
  if (_placesSwept < 3) {
    _movingFrom = scene.camera->CurrentPlace();
    Press(view, scene.nextButton, pointer);
    _phase = Phase::Moving;
    return;
  }
  Press(view, scene.passButton, pointer);
  _phase = Phase::Judged;
}

// The camera moves so that the item sits on the lens's axis: the offset between them, less what lies
// along the axis, in the place's two drag directions.
void VehicleBot::PlanAim(const BotView& view, const Scene& scene, const Characters::ScanTargetItem& item) {
  const Place place = scene.camera->CurrentPlace();
  const glm::vec3 right = PerPixelRight(place), up = PerPixelUp(place);
  const glm::vec3 forward = scene.lens->Forward();
  const glm::vec3 depth = glm::normalize(glm::cross(right, up));
  const glm::vec3 offset = item.GetTransform().Position() - scene.lens->Position();
  // offset = r * right + u * up + t * forward: the depth component fixes t, then r and u follow.
  const float t = glm::dot(offset, depth) / glm::dot(forward, depth);
  const glm::vec3 across = offset - t * forward;
  const glm::vec2 travel{glm::dot(across, right) / glm::dot(right, right), glm::dot(across, up) / glm::dot(up, up)};
  const glm::vec2 reachX = Reach(right, scene.camera->min, scene.camera->max);
  const glm::vec2 reachY = Reach(up, scene.camera->min, scene.camera->max);
  const glm::vec2 target{std::clamp(_finger.x + travel.x, reachX.x, reachX.y),
                         std::clamp(_finger.y + travel.y, reachY.x, reachY.y)};
  PlanStrokes(view, {target});
}

// Finger travel (right, up) in strokes no longer than LongestStroke, each laid out on a free part of the
// screen: a stroke lifts and presses again, and the camera carries on from where it is.
void VehicleBot::PlanStrokes(const BotView& view, const std::vector<glm::vec2>& targets) {
  for (const glm::vec2& target : targets) {
    while (glm::distance(_finger, target) > 0.5f) {
      const glm::vec2 remaining = target - _finger;
      const glm::vec2 step =
          glm::length(remaining) > LongestStroke ? glm::normalize(remaining) * LongestStroke : remaining;
      // Window y runs down the screen.
      const glm::vec2 onScreen{step.x, -step.y};
      const glm::vec2 start = view.FreeSpotNear(view.ScreenCentre() - onScreen * 0.5f, NudgeStep);
      _strokes.push_back({start, start + onScreen});
      _finger += step;
    }
  }
}

void VehicleBot::NextStroke(BotPointer& pointer) {
  pointer.Drag(_strokes.front());
  _strokes.pop_front();
}

// An item shows on the X-ray while it lies in the lens's view: inside the detector's volume seen head on.
void VehicleBot::NoteRevealed(const Scene& scene) {
  if (!scene.lens->GetGameObject().ActiveInHierarchy()) return;
  const glm::vec3 half = scene.volume->Size() * 0.5f;
  for (Characters::ScanTargetItem* item : scene.load->GetComponentsInChildren<Characters::ScanTargetItem>()) {
    const glm::vec3 p = scene.lens->InverseTransformPoint(item->GetTransform().Position()) - scene.volume->Center();
    if (std::abs(p.x) > half.x || std::abs(p.y) > half.y || std::abs(p.z) > half.z) continue;
    const Platform::Ref<Characters::ScanTargetItem> seen(item);
    if (std::find(_revealed.begin(), _revealed.end(), seen) == _revealed.end()) _revealed.push_back(seen);
  }
}

const Characters::ScanTargetItem* VehicleBot::ListedRevealed(const BotView& view) const {
  const std::set<std::string> restricted = view.RestrictedSprites();
  for (const Platform::Ref<Characters::ScanTargetItem>& item : _revealed)
    if (item && restricted.contains(item->sprite)) return item.Get();
  return nullptr;
}

void VehicleBot::Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer) {
  if (button) pointer.Tap(view.CentreOf(*button));
}

std::vector<Platform::GameObject*> VehicleBot::Bodies(const BotView& view) const { return {Subject(view)}; }

Platform::GameObject* VehicleBot::Subject(const BotView& view) const {
  auto* car = view.World().FindObjectOfType<CarController>();
  return car ? &car->GetGameObject() : nullptr;
}

bool VehicleBot::Left(const Platform::GameObject& car) const {
  // The next car's drive in starts 10 m behind the bay; a judged car never goes there.
  return car.GetTransform().Position().z > NextCarStart;
}

}  // namespace Tarvello::Bot
