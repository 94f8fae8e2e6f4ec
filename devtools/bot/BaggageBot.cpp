// The baggage claim mode's bot: finding the bag and the inspection's pieces; the lens inspection does the rest.
#include "devtools/bot/BaggageBot.h"

#include <set>

#include "modes/baggage/DragPanCamera.h"

namespace Tarvello::Bot {

// Takes one bag at a time through a lens inspection. Play makes sure the scene's pieces are at
// hand, starts the inspection afresh when the contents at the carousel's target point change, and
// notes the bag's scan targets on each frame. It asks for the next step only once the pointer is
// idle and the pass button takes presses.
ItemSet* BaggageBot::Scene::Contents() const { return carousel->targetPoint->GetComponentInChildren<ItemSet>(); }

void BaggageBot::BeginAttempt() {
  _scene.reset();
  _bag = nullptr;
  _inspection.Begin();
}

bool BaggageBot::Look(const BotView& view) {
  // The pieces found earlier serve as long as all of them are still there; otherwise the whole set
  // is looked up again.
  if (_scene && _scene->camera && _scene->carousel && _scene->station.Complete()) return true;
  _scene = Scene{view.World().FindObjectOfType<BaggageClaimCameraController>(),
                 view.World().FindObjectOfType<CarouselController>(), LensInspection::Station::Find(view)};
  return _scene->camera && _scene->carousel && _scene->station.Complete();
}

LensInspection::Rig BaggageBot::Rig(const BotView& view) const {
  const BaggageClaimCameraController& camera = *_scene->camera;
  return {.camera = camera.GetTransform().Position(),
          .low = camera.InitialPosition() + camera.min,
          .high = camera.InitialPosition() + camera.max,
          .sensitivity = DragPanCamera::TravelPerWindowPixel(view.WindowSize()),
          .station = &_scene->station};
}

void BaggageBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  ItemSet* contents = _scene->Contents();
  if (!contents) return;
  // The contents object stands for the bag's identity, so a new one means a new inspection.
  if (contents != _bag.Get()) {
    _bag = contents;
    _inspection.Begin();
  }
  const LensInspection::Rig rig = Rig(view);
  // Noting comes before the busy check, so frames in the middle of a drag count too.
  for (Characters::ScanTargetItem* item :
       contents->GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>())
    _inspection.Note(rig, *item);
  if (pointer.Busy() || !view.CanPress(*_scene->station.passButton)) return;
  std::set<std::string> listed;
  for (const auto& entry : contents->restrictedItems) listed.insert(entry.sprite);
  _inspection.Step(view, rig, listed, pointer);
}

std::vector<Platform::GameObject*> BaggageBot::Bodies(const BotView& view) const {
  const auto* carousel = view.World().FindObjectOfType<CarouselController>();
  if (!carousel) return {};
  // Null entries do no harm: CameraWatch::Frame skips them.
  return {carousel->CurrentBag(), carousel->LeavingBag()};
}

Platform::GameObject* BaggageBot::Subject(const BotView& view) const {
  const auto* carousel = view.World().FindObjectOfType<CarouselController>();
  return carousel ? carousel->CurrentBag() : nullptr;
}

}  // namespace Tarvello::Bot
