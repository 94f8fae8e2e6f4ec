// The baggage claim mode's bot: the sweep over the bag, the look through the lens, the verdict buttons.
#include "devtools/bot/BaggageBot.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "platform/physics/BoxCollider.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

void BaggageBot::BeginAttempt() {
  _bag = nullptr;
  _phase = Phase::Waiting;
  _revealed.clear();
}

BaggageBot::Scene BaggageBot::Look(const BotView& view) {
  Scene scene;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return scene;
  scene.contents = view.World().FindObjectOfType<ItemSet>();
  scene.camera = view.World().FindObjectOfType<BaggageClaimCameraController>();
  // The detector is switched off while no bag stands in place: look for it among inactive objects too.
  if (auto* detector = view.World().FindObjectOfType<Characters::Detector>(true)) {
    scene.lens = &detector->GetTransform();
    const auto* volume = detector->GetGameObject().GetComponent<Platform::BoxCollider>();
    scene.lensRadius = volume ? 0.5f * volume->Size().x * scene.lens->LossyScale().x : 0.0f;
  }
  scene.passButton = ui->mainControlsPanel->PassBtn.Get();
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn.Get();
  return scene;
}

void BaggageBot::Play(const BotView& view, BotPointer& pointer) {
  const Scene scene = Look(view);
  if (!scene.contents) return;
  if (scene.contents != _bag.Get()) {
    BeginAttempt();
    _bag = scene.contents;
  }
  NoteRevealed(scene);
  if (pointer.Busy() || !scene.passButton || !view.CanPress(*scene.passButton)) return;

  switch (_phase) {
    case Phase::Waiting:
      if (_policy == BotPolicy::Idle) return;
      if (scene.camera && scene.lens) {
        Sweep(view, scene, pointer);
        _phase = Phase::Sweeping;
        return;
      }
      Decide(view, scene, pointer);
      return;
    case Phase::Sweeping:
      Decide(view, scene, pointer);
      return;
    case Phase::Aiming:
      Press(view, scene.arrestButton, pointer);
      _phase = Phase::Judged;
      return;
    case Phase::Judged:
      return;
  }
}

// An item shows on the X-ray while the lens is over it.
void BaggageBot::NoteRevealed(const Scene& scene) {
  if (!scene.lens || !scene.lens->GetGameObject().ActiveInHierarchy()) return;
  const glm::vec2 lens(scene.lens->Position());
  for (Characters::ScanTargetItem* item : scene.contents->GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>()) {
    if (glm::distance(glm::vec2(item->GetTransform().Position()), lens) > scene.lensRadius) continue;
    const Platform::Ref<Characters::ScanTargetItem> seen(item);
    if (std::find(_revealed.begin(), _revealed.end(), seen) == _revealed.end()) _revealed.push_back(seen);
  }
}

// Row by row across the camera's whole box, top to bottom, each row the other way.
void BaggageBot::Sweep(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const glm::vec3 from = scene.camera->GetTransform().Position();
  const glm::vec3 start = scene.camera->InitialPosition();
  pointer.Drag(DragThrough(view, from, PanGesture::SweepRows(from, start + scene.camera->min, start + scene.camera->max, scene.lensRadius)));
}

void BaggageBot::Decide(const BotView& view, const Scene& scene, BotPointer& pointer) {
  switch (_policy) {
    case BotPolicy::Perfect:
      Aim(view, scene, pointer);
      return;
    case BotPolicy::Random:
      Press(view, (_coin() & 1u) == 0 ? scene.passButton : scene.arrestButton, pointer);
      break;
    case BotPolicy::AlwaysPass:
      Press(view, scene.passButton, pointer);
      break;
    case BotPolicy::AlwaysArrest:
      Press(view, scene.arrestButton, pointer);
      break;
    case BotPolicy::Idle:
      return;
  }
  _phase = Phase::Judged;
}

// A listed item seen in the lens: bring the lens back to rest on it, then Arrest. Nothing listed: Pass.
// The list is the one the clipboard showed, compared by icon as a player compares pictures.
void BaggageBot::Aim(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const auto& listed = scene.contents->restrictedItems;
  auto found = std::find_if(_revealed.begin(), _revealed.end(), [&](const auto& item) {
    return item && std::any_of(listed.begin(), listed.end(), [&](const auto& entry) { return entry.sprite == item->sprite; });
  });
  if (found == _revealed.end()) {
    Press(view, scene.passButton, pointer);
    _phase = Phase::Judged;
    return;
  }
  const glm::vec3 from = scene.camera->GetTransform().Position();
  const glm::vec3 shift = (*found)->GetTransform().Position() - scene.lens->Position();
  const glm::vec3 low = scene.camera->InitialPosition() + scene.camera->min;
  const glm::vec3 high = scene.camera->InitialPosition() + scene.camera->max;
  const glm::vec3 target = glm::clamp(from + glm::vec3(shift.x, shift.y, 0.0f), low, high);
  pointer.Drag(DragThrough(view, from, {target}), RestFrames);
  pointer.Wait(RestFrames);
  _phase = Phase::Aiming;
}

std::vector<glm::vec2> BaggageBot::DragThrough(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets) {
  return PanGesture::Through(view, from, targets, DragPanCamera::Sensitivity);
}

void BaggageBot::Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer) {
  if (button) pointer.Tap(view.CentreOf(*button));
}

}  // namespace Tarvello::Bot
