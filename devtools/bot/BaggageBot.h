// The bot of the baggage claim mode: pans the camera so the detector sweeps each bag, then judges it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "devtools/bot/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "modes/baggage/BaggageClaimCameraController.h"
#include "modes/baggage/ItemSet.h"
#include "platform/core/Ref.h"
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

  struct Scene {
    ItemSet* contents = nullptr;  // the contents of the bag in place
    BaggageClaimCameraController* camera = nullptr;
    Platform::Transform* lens = nullptr;
    float lensRadius = 0.0f;
    Platform::GameObject* passButton = nullptr;
    Platform::GameObject* arrestButton = nullptr;
  };
  // What of the inspection is on screen now; `contents` is none while no bag stands in place.
  static Scene Look(const BotView& view);
  void NoteRevealed(const Scene& scene);
  void Sweep(const BotView& view, const Scene& scene, BotPointer& pointer);
  void Decide(const BotView& view, const Scene& scene, BotPointer& pointer);
  void Aim(const BotView& view, const Scene& scene, BotPointer& pointer);
  // The finger's path that pans the camera through `targets`: against the finger along x, and with it
  // along y, which in window pixels (y down) is against it as well.
  static std::vector<glm::vec2> DragThrough(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets);
  static void Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  Platform::Ref<ItemSet> _bag;  // the bag being judged
  Phase _phase = Phase::Waiting;
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
