// The bot of the vehicle mode: visits trunk, door and hood, sweeps the detector over each, then judges the car.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/BotPolicy.h"
#include "core/scan/ScanTargetItem.h"
#include "devtools/bot/IModeBot.h"
#include "modes/vehicle/CarController.h"
#include "modes/vehicle/CarLookupCameraController.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"

namespace Tarvello::Bot {

// One verdict per car, given through the Pass and Arrest buttons. The perfect policy inspects as a player
// does: at each place it drags the camera (which carries the detector) across its reach row by row, and
// notes every item that shows inside the lens; when one of them is on the restricted icons it brings the
// lens back to rest on it and arrests, otherwise it moves on with the right arrow, and after the third
// place lets the car through. The other policies judge at the first place they are given.
class VehicleBot : public IModeBot {
 public:
  // Frames the lens rests on a found item before Arrest, so the detector has felt it.
  static constexpr int RestFrames = 6;
  // Sweep rows overlap by this share of the lens, so nothing falls between two rows.
  static constexpr float RowOverlap = 0.25f;
  // The longest stroke a finger makes across the screen, in window pixels; longer travel takes several.
  static constexpr float LongestStroke = 700.0f;
  // Window pixels a stroke moves up or down when its press would land on a control.
  static constexpr float NudgeStep = 160.0f;
  // Beyond this z the car rig is bringing the next car in.
  static constexpr float NextCarStart = 5.0f;

  VehicleBot(BotPolicy policy, uint32_t seed) : _policy(policy), _coin(seed) {}

  std::string Environment(const BotView&) const override { return "-"; }
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;
  std::vector<Platform::GameObject*> Bodies(const BotView& view) const override;
  // The car in the bay; the rig stays and brings the next car, which starts far behind the bay.
  Platform::GameObject* Subject(const BotView& view) const override;
  bool Left(const Platform::GameObject& car) const override;

 private:
  using Place = CarLookupCameraController::LookupCameraPlace;
  enum class Phase { Waiting, Sweeping, Aiming, Resting, Moving, Judged };

  struct Scene {
    CarLookupCameraController* camera = nullptr;
    Platform::Transform* lens = nullptr;            // the detector, riding in front of the camera
    const Platform::BoxCollider* volume = nullptr;  // what the detector feels, in its own space
    Platform::GameObject* load = nullptr;           // the current car's items; none before the first car
    Platform::GameObject* passButton = nullptr;
    Platform::GameObject* arrestButton = nullptr;
    Platform::GameObject* nextButton = nullptr;
  };
  Scene Look(const BotView& view);
  // The camera rests at a place and the verdict buttons take presses.
  static bool Ready(const BotView& view, const Scene& scene);

  void StartCar(const BotView& view, const Scene& scene, BotPointer& pointer);
  void StartPlace(const BotView& view, const Scene& scene);
  void AfterSweep(const BotView& view, const Scene& scene, BotPointer& pointer);
  void PlanAim(const BotView& view, const Scene& scene, const Characters::ScanTargetItem& item);
  // Finger travel to the targets (right and up, window pixels, from where the camera came to rest).
  void PlanStrokes(const BotView& view, const std::vector<glm::vec2>& targets);
  void NextStroke(BotPointer& pointer);
  void NoteRevealed(const Scene& scene);
  const Characters::ScanTargetItem* ListedRevealed(const BotView& view) const;
  static void Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  Platform::Ref<Platform::GameObject> _load;  // the car being judged
  // The car in the bay and its load, found once per car: walking the car's whole tree every frame cost
  // more than the rest of the bot together.
  Platform::Ref<CarController> _car;
  Platform::Ref<Platform::GameObject> _carLoad;
  Phase _phase = Phase::Waiting;
  int _placesSwept = 0;
  Place _movingFrom = Place::Door;
  glm::vec2 _finger{0.0f};                      // finger travel so far at this place, as planned
  std::deque<std::vector<glm::vec2>> _strokes;  // window-pixel paths still to drag
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
