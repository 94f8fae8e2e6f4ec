// The baggage claim mode's bot: finding the bag and the inspection's pieces; the lens inspection does the rest.
#include "devtools/bot/BaggageBot.h"

#include <set>

#include "modes/baggage/DragPanCamera.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

ItemSet* BaggageBot::Scene::Contents() const {
  return carousel->targetPoint->GetComponentInChildren<ItemSet>();
}

void BaggageBot::BeginAttempt() {
  _scene.reset();
  _bag = nullptr;
  _inspection.Begin();
}

bool BaggageBot::Look(const BotView& view) {
  if (_scene && _scene->camera && _scene->detector && _scene->carousel && _scene->passButton && _scene->arrestButton)
    return true;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return false;
  Scene scene;
  scene.camera = view.World().FindObjectOfType<BaggageClaimCameraController>();
  // The detector is switched off while no bag stands in place: it is looked for among inactive objects too.
  scene.detector = view.World().FindObjectOfType<Characters::Detector>(true);
  scene.carousel = view.World().FindObjectOfType<CarouselController>();
  if (scene.detector) scene.lensRadius = LensInspection::LensRadius(*scene.detector);
  scene.passButton = ui->mainControlsPanel->PassBtn;
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn;
  _scene = scene;
  return scene.camera && scene.detector && scene.carousel && scene.passButton && scene.arrestButton;
}

LensInspection::Rig BaggageBot::Rig() const {
  const BaggageClaimCameraController& camera = *_scene->camera;
  return {.camera = camera.GetTransform().Position(),
          .low = camera.InitialPosition() + camera.min,
          .high = camera.InitialPosition() + camera.max,
          .sensitivity = DragPanCamera::Sensitivity,
          .lens = &_scene->detector->GetTransform(),
          .lensRadius = _scene->lensRadius,
          .passButton = _scene->passButton.Get(),
          .arrestButton = _scene->arrestButton.Get()};
}

void BaggageBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  ItemSet* contents = _scene->Contents();
  if (!contents) return;
  if (contents != _bag.Get()) {
    _bag = contents;
    _inspection.Begin();
  }
  const LensInspection::Rig rig = Rig();
  for (Characters::ScanTargetItem* item : contents->GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>())
    _inspection.Note(rig, *item);
  if (pointer.Busy() || !view.CanPress(*_scene->passButton)) return;
  std::set<std::string> listed;
  for (const auto& entry : contents->restrictedItems) listed.insert(entry.sprite);
  _inspection.Step(view, rig, listed, pointer);
}

}  // namespace Tarvello::Bot
