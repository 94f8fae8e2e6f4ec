// The bot of the passenger mode: sweeps the detector over the X-ray body by dragging the camera, then judges.
#pragma once

#include <cstdint>
#include <random>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "devtools/bot/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "platform/core/Ref.h"
#include "screening/camera/CameraController.h"
#include "screening/detector/Detector.h"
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
  // Frames the verdict buttons may stay up after a press before the press counts as lost.
  static constexpr int LostPressFrames = 30;

  PassengerBot(BotPolicy policy, uint32_t seed, const Components::CameraController::Settings& camera)
      : _policy(policy), _coin(seed), _camera(camera) {}

  // A drag that moves the camera through `targets` (camera positions), laid out on a free part of the
  // screen; a horizontal drag moves the camera against the pointer, a vertical one with it.
  static std::vector<glm::vec2> DragThrough(const BotView& view, glm::vec3 from, const std::vector<glm::vec3>& targets);

  std::string Environment(const BotView& view) const override;
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;

 private:
  enum class Phase { Waiting, Sweeping, Aiming, Judged };

  // The pieces of the inspection on screen, looked up once per level attempt (and the body once per
  // passenger): looking the scene over every frame would cost more than the game's own frame.
  struct Scene {
    Platform::Ref<Components::CameraController> camera;
    Platform::Ref<Characters::Detector> detector;
    float lensRadius = 0.0f;
    Platform::Ref<Platform::GameObject> passButton;
    Platform::Ref<Platform::GameObject> arrestButton;
    Platform::Transform& Camera() const { return camera->GetTransform(); }
    Platform::Transform& Lens() const;
  };
  // False when no inspection can be under way in this scene.
  bool Look(const BotView& view);
  void Judge(const BotView& view, BotPointer& pointer);
  void NoteRevealed();
  void Sweep(const BotView& view, BotPointer& pointer);
  void Aim(const BotView& view, BotPointer& pointer);
  void Press(const BotView& view, const Platform::Ref<Platform::GameObject>& button, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  const Components::CameraController::Settings& _camera;
  std::optional<Scene> _scene;
  Platform::Ref<Characters::ScanTarget> _body;  // the passenger being judged
  Phase _phase = Phase::Waiting;
  int _judgedFor = 0;  // frames the buttons have been up since the verdict was pressed
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
