// The bot of the baggage claim mode: pans the camera so the detector sweeps each bag, then judges it.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "devtools/bot/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/ItemSet.h"
#include "platform/core/Ref.h"
#include "screening/detector/Detector.h"
#include "screening/scan/ScanTargetItem.h"

namespace Tarvello::Bot {

// One verdict per bag, through the Pass and Arrest buttons, after a sweep: a drag that pans the camera
// (which carries the detector) across its whole box row by row while the bot notes every item that
// shows inside the lens. The perfect policy then arrests only when one of those items is on the list the
// clipboard showed, after bringing the lens back to rest on it; the others decide by their rule. The idle
// policy touches nothing.
class BaggageBot : public IModeBot {
 public:
  // Frames the lens rests on a found item before Arrest, so the detector has felt it.
  static constexpr int RestFrames = 6;

  BaggageBot(BotPolicy policy, uint32_t seed) : _policy(policy), _coin(seed) {}

  std::string Environment(const BotView&) const override { return "-"; }
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;

 private:
  enum class Phase { Waiting, Sweeping, Aiming, Judged };

  // The pieces of the inspection, looked up once per level attempt: looking the scene over every frame
  // would cost more than the game's own frame. The bag's contents are found under the carousel's
  // inspection place, a short walk.
  struct Scene {
    Platform::Ref<BaggageClaimCameraController> camera;
    Platform::Ref<Characters::Detector> detector;
    Platform::Ref<CarouselController> carousel;
    float lensRadius = 0.0f;
    Platform::Ref<Platform::GameObject> passButton;
    Platform::Ref<Platform::GameObject> arrestButton;
    Platform::Transform& Lens() const { return detector->GetTransform(); }
    // The contents of the bag in place; none while no bag stands there.
    ItemSet* Contents() const;
  };
  // False when no inspection can be under way in this scene.
  bool Look(const BotView& view);
  void NoteRevealed(const ItemSet& contents);
  void Sweep(const BotView& view, BotPointer& pointer);
  void Decide(const BotView& view, const ItemSet& contents, BotPointer& pointer);
  void Aim(const BotView& view, const ItemSet& contents, BotPointer& pointer);
  // The camera's pan box.
  glm::vec3 Low() const { return _scene->camera->InitialPosition() + _scene->camera->min; }
  glm::vec3 High() const { return _scene->camera->InitialPosition() + _scene->camera->max; }
  static void Press(const BotView& view, const Platform::Ref<Platform::GameObject>& button, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  std::optional<Scene> _scene;
  Platform::Ref<ItemSet> _bag;  // the bag being judged
  Phase _phase = Phase::Waiting;
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
