// The passenger mode's bot: the sweep, the look at the lens, the verdict buttons.
#include "devtools/bot/PassengerBot.h"

#include <algorithm>
#include <cctype>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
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
  _phase = Phase::Waiting;
  _revealed.clear();
}

Platform::Transform& PassengerBot::Scene::Lens() const { return detector->GetTransform(); }

bool PassengerBot::Look(const BotView& view) {
  if (_scene && _scene->camera && _scene->detector && _scene->passButton && _scene->arrestButton) return true;
  UI::UIController* ui = view.Ui();
  auto* camera = view.World().FindObjectOfType<Components::CameraController>();
  auto* detector = view.World().FindObjectOfType<Characters::Detector>(true);
  if (!ui || !ui->mainControlsPanel || !camera || !detector) return false;
  Scene scene;
  scene.camera = camera;
  scene.detector = detector;
  const auto* volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
  scene.lensRadius = volume ? 0.5f * volume->Size().x * detector->GetTransform().LossyScale().x : 0.0f;
  scene.passButton = ui->mainControlsPanel->PassBtn;
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn;
  _scene = scene;
  return _scene->passButton && _scene->arrestButton;
}

void PassengerBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  const bool buttonsUp = _scene->passButton->ActiveInHierarchy();
  if (!_body) {
    // The last body went with its verdict; the next one is looked for once the buttons are back.
    if (!buttonsUp) return;
    _body = view.World().FindObjectOfType<Characters::ScanTarget>();
    if (!_body) return;
    _phase = Phase::Waiting;
    _revealed.clear();
  }
  NoteRevealed();
  if (pointer.Busy() || !buttonsUp || !view.CanPress(*_scene->passButton)) return;

  switch (_phase) {
    case Phase::Waiting:
      if (_policy == BotPolicy::Idle) return;
      if (_policy == BotPolicy::Perfect) {
        Sweep(view, pointer);
        _phase = Phase::Sweeping;
        return;
      }
      Judge(view, pointer);
      return;
    case Phase::Sweeping:
      Aim(view, pointer);
      return;
    case Phase::Aiming:
      Press(view, _scene->arrestButton, pointer);
      _phase = Phase::Judged;
      return;
    case Phase::Judged:
      // The buttons are still up long after the press: it landed as the time ran out, and the extra
      // time has brought them back. The verdict is given again.
      if (++_judgedFor > LostPressFrames) _phase = Phase::Waiting;
      return;
  }
}

void PassengerBot::Judge(const BotView& view, BotPointer& pointer) {
  bool pass = _policy == BotPolicy::AlwaysPass;
  if (_policy == BotPolicy::Random) pass = (_coin() & 1u) == 0;
  Press(view, pass ? _scene->passButton : _scene->arrestButton, pointer);
  _phase = Phase::Judged;
}

// An item shows on the X-ray while the lens is over it.
void PassengerBot::NoteRevealed() {
  if (!_scene->detector->GetGameObject().ActiveInHierarchy()) return;
  const glm::vec2 lens(_scene->Lens().Position());
  for (const Platform::Ref<Characters::ScanTargetItem>& item : _body->Items()) {
    if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
    if (glm::distance(glm::vec2(item->GetTransform().Position()), lens) > _scene->lensRadius) continue;
    if (std::find(_revealed.begin(), _revealed.end(), item) == _revealed.end()) _revealed.push_back(item);
  }
}

// Row by row across the whole reach of the camera, top to bottom, each row the other way.
void PassengerBot::Sweep(const BotView& view, BotPointer& pointer) {
  const glm::vec3 from = _scene->Camera().Position();
  const auto rows =
      PanGesture::SweepRows(from, _camera.lookupPos + _camera.min, _camera.lookupPos + _camera.max, _scene->lensRadius);
  pointer.Drag(DragThrough(view, from, rows));
}

// A listed item seen in the lens: bring the lens back to rest on it, then Arrest. Nothing listed: Pass.
void PassengerBot::Aim(const BotView& view, BotPointer& pointer) {
  const std::set<std::string> restricted = view.RestrictedSprites();
  auto found = std::find_if(_revealed.begin(), _revealed.end(), [&](const auto& item) {
    return item && restricted.contains(item->sprite);
  });
  if (found == _revealed.end()) {
    Press(view, _scene->passButton, pointer);
    _phase = Phase::Judged;
    return;
  }
  const glm::vec3 from = _scene->Camera().Position();
  const glm::vec3 shift = (*found)->GetTransform().Position() - _scene->Lens().Position();
  const glm::vec3 low = _camera.lookupPos + _camera.min;
  const glm::vec3 high = _camera.lookupPos + _camera.max;
  const glm::vec3 target{std::clamp(from.x + shift.x, low.x, high.x), std::clamp(from.y + shift.y, low.y, high.y), from.z};
  pointer.Drag(DragThrough(view, from, {target}), RestFrames);
  pointer.Wait(RestFrames);
  _phase = Phase::Aiming;
}

std::vector<glm::vec2> PassengerBot::DragThrough(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets) {
  return PanGesture::Through(view, from, targets, Components::CameraController::Sensitivity);
}

void PassengerBot::Press(const BotView& view, const Platform::Ref<Platform::GameObject>& button, BotPointer& pointer) {
  if (button) pointer.Tap(view.CentreOf(*button));
  _judgedFor = 0;
}

}  // namespace Tarvello::Bot
