// The passenger mode's bot: finding the body and the inspection's pieces; the lens inspection does the rest.
#include "devtools/bot/PassengerBot.h"

#include <algorithm>
#include <cctype>

#include "screening/characters/CharRemoveState.h"
#include "screening/characters/Character.h"
#include "screening/characters/LookupState.h"
#include "screening/environments/EnvironmentController.h"

namespace Tarvello::Bot {

// Each frame Play obtains the scene's pieces through Look, settles on a body, notes the items now
// in the lens, and lets the inspection make a move once the pointer is free and the Pass button
// can be pressed. The scene and the body are kept between frames until BeginAttempt drops them or
// their objects go. Subject and Left read the characters' states instead, so they do not depend on
// what Play has found.
std::string PassengerBot::Environment(const BotView& view) const {
  const auto* environments = view.World().FindObjectOfType<Levels::EnvironmentController>();
  if (!environments) return "-";
  std::string name = environments->CurrentEnvironment().GetGameObject().Name();
  // Taking the character as unsigned matters: tolower is undefined for negative values other than
  // EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

void PassengerBot::BeginAttempt() {
  _scene.reset();
  _body = nullptr;
  _inspection.Begin();
}

bool PassengerBot::Look(const BotView& view) {
  // An incomplete scene is looked up again on the next call, so pieces that appear late are still
  // found.
  if (_scene && _scene->camera && _scene->station.Complete()) return true;
  _scene = Scene{view.World().FindObjectOfType<Components::CameraController>(), LensInspection::Station::Find(view)};
  return _scene->camera && _scene->station.Complete();
}

// Needs a Look that returned true. The result points into `_scene` and holds this frame's camera
// position, so it is built anew each frame and not stored.
LensInspection::Rig PassengerBot::Rig() const {
  return {.camera = _scene->camera->GetTransform().Position(),
          .low = _camera.lookupPos + _camera.min,
          .high = _camera.lookupPos + _camera.max,
          .sensitivity = Components::CameraController::Sensitivity,
          .station = &_scene->station};
}

void PassengerBot::Play(const BotView& view, BotPointer& pointer) {
  if (!Look(view)) return;
  const Platform::GameObject& passButton = *_scene->station.passButton;
  const bool buttonsUp = passButton.ActiveInHierarchy();
  if (!_body) {
    // The last body went with its verdict; the next one is looked for once the buttons are back.
    if (!buttonsUp) return;
    _body = view.World().FindObjectOfType<Characters::ScanTarget>();
    if (!_body) return;
    // Without this the new passenger would inherit the last one's revealed items and its Judged
    // phase.
    _inspection.Begin();
  }
  const LensInspection::Rig rig = Rig();
  // Noting comes before the busy check because the whole sweep is one drag: items the lens passes
  // over show while the pointer is busy.
  for (const Platform::Ref<Characters::ScanTargetItem>& item : _body->Items())
    if (item && item->GetGameObject().ActiveInHierarchy()) _inspection.Note(rig, *item);
  // Step also counts the frames after a verdict, so that count advances only while the button can
  // be pressed.
  if (pointer.Busy() || !buttonsUp || !view.CanPress(passButton)) return;
  _inspection.Step(view, rig, view.RestrictedSprites(), pointer);
}

std::vector<Platform::GameObject*> PassengerBot::Bodies(const BotView& view) const {
  std::vector<Platform::GameObject*> bodies;
  for (Characters::Character* character : view.World().FindObjectsOfType<Characters::Character>())
    bodies.push_back(&character->GetGameObject());
  return bodies;
}

Platform::GameObject* PassengerBot::Subject(const BotView& view) const {
  for (Characters::Character* character : view.World().FindObjectsOfType<Characters::Character>())
    if (std::dynamic_pointer_cast<Characters::LookupState>(character->CurrentState()))
      return &character->GetGameObject();
  return nullptr;
}

// An object without a Character component counts as not having left.
bool PassengerBot::Left(const Platform::GameObject& passenger) const {
  const auto* character = passenger.GetComponent<Characters::Character>();
  return character && std::dynamic_pointer_cast<Characters::CharRemoveState>(character->CurrentState());
}

}  // namespace Tarvello::Bot
