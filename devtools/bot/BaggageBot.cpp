// The baggage claim mode's bot: the sweep over the bag, the look through the lens, the verdict buttons.
#include "devtools/bot/BaggageBot.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "devtools/bot/PanGesture.h"
#include "platform/physics/BoxCollider.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

ItemSet* BaggageBot::Scene::Contents() const {
  return carousel->targetPoint->GetComponentInChildren<ItemSet>();
}

void BaggageBot::BeginAttempt() {
  _scene.reset();
  _bag = nullptr;
  _phase = Phase::Waiting;
  _revealed.clear();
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
  if (scene.detector)
    if (const auto* volume = scene.detector->GetGameObject().GetComponent<Platform::BoxCollider>())
      scene.lensRadius = 0.5f * volume->Size().x * scene.Lens().LossyScale().x;
  scene.passButton = ui->mainControlsPanel->PassBtn;
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn;
  _scene = scene;
  return scene.camera && scene.detector && scene.carousel && scene.passButton && scene.arrestButton;
}

void BaggageBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  ItemSet* contents = _scene->Contents();
  if (!contents) return;
  if (contents != _bag.Get()) {
    _bag = contents;
    _phase = Phase::Waiting;
    _revealed.clear();
  }
  NoteRevealed(*contents);
  if (pointer.Busy() || !view.CanPress(*_scene->passButton)) return;

  switch (_phase) {
    case Phase::Waiting:
      if (_policy == BotPolicy::Idle) return;
      Sweep(view, pointer);
      _phase = Phase::Sweeping;
      return;
    case Phase::Sweeping:
      Decide(view, *contents, pointer);
      return;
    case Phase::Aiming:
      Press(view, _scene->arrestButton, pointer);
      _phase = Phase::Judged;
      return;
    case Phase::Judged:
      return;
  }
}

// An item shows on the X-ray while the lens is over it.
void BaggageBot::NoteRevealed(const ItemSet& contents) {
  if (!_scene->detector->GetGameObject().ActiveInHierarchy()) return;
  const glm::vec2 lens(_scene->Lens().Position());
  for (Characters::ScanTargetItem* item : contents.GetGameObject().GetComponentsInChildren<Characters::ScanTargetItem>()) {
    if (glm::distance(glm::vec2(item->GetTransform().Position()), lens) > _scene->lensRadius) continue;
    const Platform::Ref<Characters::ScanTargetItem> seen(item);
    if (std::find(_revealed.begin(), _revealed.end(), seen) == _revealed.end()) _revealed.push_back(seen);
  }
}

// Row by row across the camera's whole box, top to bottom, each row the other way.
void BaggageBot::Sweep(const BotView& view, BotPointer& pointer) {
  const glm::vec3 from = _scene->camera->GetTransform().Position();
  pointer.Drag(
      PanGesture::Through(view, from, PanGesture::SweepRows(from, Low(), High(), _scene->lensRadius), DragPanCamera::Sensitivity));
}

void BaggageBot::Decide(const BotView& view, const ItemSet& contents, BotPointer& pointer) {
  switch (_policy) {
    case BotPolicy::Perfect:
      Aim(view, contents, pointer);
      return;
    case BotPolicy::Random:
    case BotPolicy::AlwaysPass:
    case BotPolicy::AlwaysArrest:
      Press(view, BotPolicies::ArrestsByRule(_policy, _coin) ? _scene->arrestButton : _scene->passButton, pointer);
      break;
    case BotPolicy::Idle:
      return;
  }
  _phase = Phase::Judged;
}

// A listed item seen in the lens: bring the lens back to rest on it, then Arrest. Nothing listed: Pass.
// The list is the one the clipboard showed, compared by icon as a player compares pictures.
void BaggageBot::Aim(const BotView& view, const ItemSet& contents, BotPointer& pointer) {
  const auto& listed = contents.restrictedItems;
  auto found = std::find_if(_revealed.begin(), _revealed.end(), [&](const auto& item) {
    return item && std::any_of(listed.begin(), listed.end(), [&](const auto& entry) { return entry.sprite == item->sprite; });
  });
  if (found == _revealed.end()) {
    Press(view, _scene->passButton, pointer);
    _phase = Phase::Judged;
    return;
  }
  const glm::vec3 from = _scene->camera->GetTransform().Position();
  const glm::vec3 shift = (*found)->GetTransform().Position() - _scene->Lens().Position();
  pointer.Drag(PanGesture::Through(view, from, {PanGesture::Towards(from, shift, Low(), High())}, DragPanCamera::Sensitivity),
               RestFrames);
  pointer.Wait(RestFrames);
  _phase = Phase::Aiming;
}

void BaggageBot::Press(const BotView& view, const Platform::Ref<Platform::GameObject>& button, BotPointer& pointer) {
  if (button) pointer.Tap(view.CentreOf(*button));
}

}  // namespace Tarvello::Bot
