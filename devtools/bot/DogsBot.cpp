// The dog mode's bot: the pans, the still wait for the meter, the verdicts.
#include "devtools/bot/DogsBot.h"

#include <glm/geometric.hpp>

#include "core/scan/ScanTargetItem.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/dogs/Bags.h"
#include "modes/dogs/DogDetector.h"
#include "modes/dogs/DogsController.h"
#include "modes/dogs/ItemPreview.h"
#include "platform/ui/Image.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

void DogsBot::BeginAttempt() {
  _started = false;
  _towardsHigh = true;
  _looked = false;
  _allowedOnShow = false;
  _selfJudged = 0;
}

DogsBot::Scene DogsBot::Look(const BotView& view) {
  Scene scene;
  UI::UIController* ui = view.Ui();
  if (!ui || !ui->mainControlsPanel) return scene;
  scene.camera = view.World().FindObjectOfType<DogsCameraController>();
  scene.meter = view.World().FindObjectOfType<DogDetector>(true);
  scene.preview = view.World().FindObjectOfType<ItemPreview>(true);
  scene.passButton = ui->mainControlsPanel->PassBtn.Get();
  scene.arrestButton = ui->mainControlsPanel->ArrrestBtn.Get();
  return scene;
}

void DogsBot::Play(const BotView& view, BotPointer& pointer) {
  const Scene scene = Look(view);
  if (!scene.camera || !scene.meter || !scene.preview || !scene.passButton || !scene.arrestButton) return;
  if (!_started) {
    _start = scene.camera->GetTransform().Position();
    _started = true;
  }
  // An allowed find comes up without the verdict buttons and passes by itself: counted as it comes up.
  const bool allowedOnShow = !ShownSprite(scene).empty() && !scene.arrestButton->ActiveSelf();
  if (allowedOnShow && !_allowedOnShow) ++_selfJudged;
  _allowedOnShow = allowedOnShow;
  if (pointer.Busy()) return;

  // A find on show: the pop-up and the stand are up, the meter is gone.
  if (!ShownSprite(scene).empty()) {
    if (!view.CanPress(*scene.arrestButton)) return;  // an allowed find passes by itself
    if (!_looked) {
      _looked = true;
      pointer.Wait(ReactionFrames);
      return;
    }
    Judge(view, scene, pointer);
    _looked = false;
    return;
  }
  _looked = false;
  // The dog is sniffing, or the meter is off (the level has ended): hold still.
  if (!BotView::Visible(scene.meter->GetGameObject()) || scene.meter->Scanning()) return;
  if (_policy == BotPolicy::Idle || !scene.camera->Enabled()) return;
  PanAcross(view, scene, pointer);
}

// Corner to corner of the camera's box: long enough that a movement check halfway still sees more than
// a sniff's worth of travel on one side of it.
void DogsBot::PanAcross(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const glm::vec3 target = _start + (_towardsHigh ? scene.camera->max : scene.camera->min);
  _towardsHigh = !_towardsHigh;
  const glm::vec3 move = target - scene.camera->GetTransform().Position();
  // The dog camera follows the finger along x, and moves forward (+z) as the finger goes up the screen.
  const glm::vec2 drag = glm::vec2(move.x, -move.z) / DragPanCamera::TravelPerWindowPixel(view.WindowSize());
  const glm::vec2 from = view.ScreenCentre() - drag * 0.5f;
  pointer.Drag({from, from + drag}, 2);
  pointer.Wait(SettleFrames);
}

void DogsBot::Judge(const BotView& view, const Scene& scene, BotPointer& pointer) {
  const bool arrest = _policy == BotPolicy::Perfect ? view.RestrictedSprites().contains(ShownSprite(scene))
                                                    : BotPolicies::ArrestsByRule(_policy, _coin);
  pointer.Tap(view.CentreOf(arrest ? *scene.arrestButton : *scene.passButton));
}

std::string DogsBot::ShownSprite(const Scene& scene) {
  for (const auto& model : scene.preview->Items)
    if (model && BotView::Visible(*model))
      if (const auto* item = model->GetComponent<Characters::ScanTargetItem>()) return item->sprite;
  return {};
}

std::vector<Platform::GameObject*> DogsBot::Bodies(const BotView& view) const {
  std::vector<Platform::GameObject*> bodies{Subject(view)};
  if (const auto* level = view.World().FindObjectOfType<DogsController>(); level && level->DogAnimator)
    bodies.push_back(&level->DogAnimator->GetGameObject());
  return bodies;
}

Platform::GameObject* DogsBot::Subject(const BotView& view) const {
  const auto* bags = view.World().FindObjectOfType<Bags>();
  if (!bags || bags->BagObjs.empty()) return nullptr;
  return bags->BagObjs[static_cast<size_t>(bags->CurrentBag())].Get();
}

}  // namespace Tarvello::Bot
