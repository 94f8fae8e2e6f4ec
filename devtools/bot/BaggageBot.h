// The bot of the baggage claim mode: pans the camera so the detector sweeps each bag, then judges it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "devtools/bot/LensInspection.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/ItemSet.h"
#include "platform/core/Ref.h"

namespace Tarvello::Bot {

// One verdict per bag, through the Pass and Arrest buttons: a lens inspection of each bag with the camera
// (which carries the detector) over its whole pan box. Every policy but the idle one sweeps first; the
// list an arrest is for is the one the clipboard showed, compared by icon as a player compares pictures.
class BaggageBot : public IModeBot {
 public:
  BaggageBot(BotPolicy policy, uint32_t seed) : _inspection(policy, seed, true) {}

  std::string Environment(const BotView&) const override { return "-"; }
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;
  std::vector<Platform::GameObject*> Bodies(const BotView& view) const override;
  // The bag in place on the belt.
  Platform::GameObject* Subject(const BotView& view) const override;

 private:
  // The pieces of the inspection, looked up once per level attempt. The bag's contents are found under
  // the carousel's inspection place, a short walk.
  struct Scene {
    Platform::Ref<BaggageClaimCameraController> camera;
    Platform::Ref<CarouselController> carousel;
    LensInspection::Station station;
    // The contents of the bag in place; none while no bag stands there.
    ItemSet* Contents() const;
  };
  // False when no inspection can be under way in this scene.
  bool Look(const BotView& view);
  LensInspection::Rig Rig(const BotView& view) const;

  LensInspection _inspection;
  std::optional<Scene> _scene;
  Platform::Ref<ItemSet> _bag;  // the bag being judged
};

}  // namespace Tarvello::Bot
