// The passenger mode's bot: the sweep, the look at the lens, the verdict buttons.
#include "devtools/bot/PassengerBot.h"

#include <algorithm>
#include <cctype>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "screening/detector/Detector.h"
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
  _body = nullptr;
  _phase = Phase::Waiting;
  _revealed.clear();
}

PassengerBot::Scene PassengerBot::Look(const BotView& view) {
  Scene scene;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return scene;
  scene.body = view.World().FindObjectOfType<Characters::ScanTarget>();
  if (auto* camera = view.World().FindObjectOfType<Components::CameraController>()) scene.camera = &camera->GetTransform();
  if (auto* detector = view.World().FindObjectOfType<Characters::Detector>()) {
    scene.lens = &detector->GetTransform();
    const auto* volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
    scene.lensRadius = volume ? 0.5f * volume->Size().x * scene.lens->LossyScale().x : 0.0f;
  }
  scene.passButton = ui->mainControlsPanel->PassBtn.Get();
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn.Get();
  return scene;
}

void PassengerBot::Play(const BotView& view, BotPointer& pointer) {
  const Scene scene = Look(view);
  if (!scene.body) return;
  if (scene.body != _body.Get()) {
    BeginAttempt();
    _body = scene.body;
  }
  NoteRevealed(scene);
  if (pointer.Busy() || !scene.passButton || !view.CanPress(*scene.passButton)) return;

  switch (_phase) {
    case Phase::Waiting:
      if (_policy == BotPolicy::Idle) return;
      if (_policy == BotPolicy::Perfect && scene.camera && scene.lens) {
        Sweep(view, scene, pointer);
        _phase = Phase::Sweeping;
        return;
      }
      Judge(view, scene, pointer);
      return;
    case Phase::Sweeping:
      Aim(view, scene, pointer);
      return;
    case Phase::Aiming:
      Press(view, scene.arrestButton, pointer);
      _phase = Phase::Judged;
      return;
    case Phase::Judged:
      return;
  }
}

void PassengerBot::Judge(const BotView& view, const Scene& scene, BotPointer& pointer) {
  bool pass = _policy == BotPolicy::AlwaysPass;
  if (_policy == BotPolicy::Random) pass = (_coin() & 1u) == 0;
  Press(view, pass ? scene.passButton : scene.arrestButton, pointer);
  _phase = Phase::Judged;
}

// An item shows on the X-ray while the lens is over it.
void PassengerBot::NoteRevealed(const Scene& scene) {
  if (!scene.lens || !scene.lens->GetGameObject().ActiveInHierarchy()) return;
  const glm::vec2 lens(scene.lens->Position());
  for (const Platform::Ref<Characters::ScanTargetItem>& item : scene.body->Items()) {
    if (!item || !item->GetGameObject().ActiveInHierarchy()) continue;
    if (glm::distance(glm::vec2(item->GetTransform().Position()), lens) > scene.lensRadius) continue;
    if (std::find(_revealed.begin(), _revealed.end(), item) == _revealed.end()) _revealed.push_back(item);
  }
}

// Row by row across the whole reach of the camera, top to bottom, each row the other way.
void PassengerBot::Sweep(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const glm::vec3 from = scene.camera->Position();
  const auto rows = PanGesture::SweepRows(from, _camera.lookupPos + _camera.min, _camera.lookupPos + _camera.max, scene.lensRadius);
  pointer.Drag(DragThrough(view, from, rows));
}

// A listed item seen in the lens: bring the lens back to rest on it, then Arrest. Nothing listed: Pass.
void PassengerBot::Aim(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const std::set<std::string> restricted = view.RestrictedSprites();
  auto found = std::find_if(_revealed.begin(), _revealed.end(), [&](const auto& item) {
    return item && restricted.contains(item->sprite);
  });
  if (found == _revealed.end()) {
    Press(view, scene.passButton, pointer);
    _phase = Phase::Judged;
    return;
  }
  const glm::vec3 from = scene.camera->Position();
  const glm::vec3 shift = (*found)->GetTransform().Position() - scene.lens->Position();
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

void PassengerBot::Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer) {
  if (button) pointer.Tap(view.CentreOf(*button));
}

}  // namespace Tarvello::Bot
