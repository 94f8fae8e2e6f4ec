// The bot of the passenger mode: sweeps the detector over the X-ray body by dragging the camera, then judges.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "devtools/bot/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "platform/core/Ref.h"
#include "screening/camera/CameraController.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetItem.h"

namespace Tarvello::Bot {

// One verdict per passenger, given through the Pass and Arrest buttons. The perfect policy looks at the
// X-ray as a player does: it drags the camera (which carries the detector) across the body row by row,
// notes every item that shows inside the lens, and arrests only when one of them is on the level's
// restricted list, after bringing the lens back to rest on it.
class PassengerBot : public IModeBot {
 public:
  // Frames the lens rests on a found item before Arrest, so the detector has felt it.
  static constexpr int RestFrames = 6;
  // Sweep rows overlap by this share of the lens, so nothing falls between two rows.
  static constexpr float RowOverlap = 0.2f;

  PassengerBot(BotPolicy policy, uint32_t seed, const Components::CameraController::Settings& camera)
      : _policy(policy), _coin(seed), _camera(camera) {}

  std::string Environment(const BotView& view) const override;
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;

 private:
  enum class Phase { Waiting, Sweeping, Aiming, Judged };

  struct Scene {
    Characters::ScanTarget* body = nullptr;
    Platform::Transform* camera = nullptr;
    Platform::Transform* lens = nullptr;
    float lensRadius = 0.0f;
    Platform::GameObject* passButton = nullptr;
    Platform::GameObject* arrestButton = nullptr;
  };
  // What of the inspection is on screen now; none of the pointers set when no inspection runs.
  static Scene Look(const BotView& view);
  void Judge(const BotView& view, const Scene& scene, BotPointer& pointer);
  void NoteRevealed(const Scene& scene);
  void Sweep(const BotView& view, const Scene& scene, BotPointer& pointer);
  void Aim(const BotView& view, const Scene& scene, BotPointer& pointer);
  // The restricted icons the controls show for this passenger's level.
  static std::set<std::string> RestrictedSprites(const BotView& view);
  // A drag that moves the camera through `targets` (camera positions), laid out on a free part of the
  // screen; a horizontal drag moves the camera against the pointer, a vertical one with it.
  static std::vector<glm::vec2> DragThrough(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets);
  void Press(const BotView& view, Platform::GameObject* button, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  const Components::CameraController::Settings& _camera;
  Platform::Ref<Characters::ScanTarget> _body;  // the passenger being judged
  Phase _phase = Phase::Waiting;
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
