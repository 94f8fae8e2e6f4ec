// The passenger mode's bot: finding the body and the inspection's pieces; the lens inspection does the rest.
#include "devtools/bot/PassengerBot.h"

#include <algorithm>
#include <cctype>

#include "screening/environments/EnvironmentController.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

std::string PassengerBot::Environment(const BotView& view) const {
  const auto* environments = view.World().FindObjectOfType<Levels::EnvironmentController>();
  if (!environments) return "-";
  std::string name = environments->CurrentEnvironment().GetGameObject().Name();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

void PassengerBot::BeginAttempt() {
  _scene.reset();
  _body = nullptr;
  _inspection.Begin();
}

bool PassengerBot::Look(const BotView& view) {
  if (_scene && _scene->camera && _scene->detector && _scene->passButton && _scene->arrestButton) return true;
  UI::UIController* ui = view.Ui();
  auto* camera = view.World().FindObjectOfType<Components::CameraController>();
  auto* detector = view.World().FindObjectOfType<Characters::Detector>(true);
  if (!ui || !ui->mainControlsPanel || !camera || !detector) return false;
  Scene scene;
  scene.camera = camera;
  scene.detector = detector;
  scene.lensRadius = LensInspection::LensRadius(*detector);
  scene.passButton = ui->mainControlsPanel->PassBtn;
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn;
  _scene = scene;
  return _scene->passButton && _scene->arrestButton;
}

LensInspection::Rig PassengerBot::Rig() const {
  return {.camera = _scene->camera->GetTransform().Position(),
          .low = _camera.lookupPos + _camera.min,
          .high = _camera.lookupPos + _camera.max,
          .sensitivity = Components::CameraController::Sensitivity,
          .lens = &_scene->detector->GetTransform(),
          .lensRadius = _scene->lensRadius,
          .passButton = _scene->passButton.Get(),
          .arrestButton = _scene->arrestButton.Get()};
}

void PassengerBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  const bool buttonsUp = _scene->passButton->ActiveInHierarchy();
  if (!_body) {
    // The last body went with its verdict; the next one is looked for once the buttons are back.
    if (!buttonsUp) return;
    _body = view.World().FindObjectOfType<Characters::ScanTarget>();
    if (!_body) return;
    _inspection.Begin();
  }
  const LensInspection::Rig rig = Rig();
  for (const Platform::Ref<Characters::ScanTargetItem>& item : _body->Items())
    if (item && item->GetGameObject().ActiveInHierarchy()) _inspection.Note(rig, *item);
  if (pointer.Busy() || !buttonsUp || !view.CanPress(*_scene->passButton)) return;
  _inspection.Step(view, rig, view.RestrictedSprites(), pointer);
}

}  // namespace Tarvello::Bot
