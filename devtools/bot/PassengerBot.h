// The bot of the passenger mode: sweeps the detector over the X-ray body by dragging the camera, then judges.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BotPolicy.h"
#include "devtools/bot/IModeBot.h"
#include "devtools/bot/LensInspection.h"
#include "platform/core/Ref.h"
#include "screening/camera/CameraController.h"
#include "screening/scan/ScanTarget.h"

namespace Tarvello::Bot {

// One verdict per passenger, given through the Pass and Arrest buttons: a lens inspection of each body
// with the camera (which carries the detector) over its whole reach. The rule policies judge without
// sweeping.
class PassengerBot : public IModeBot {
 public:
  PassengerBot(BotPolicy policy, uint32_t seed, const Components::CameraController::Settings& camera)
      : _inspection(policy, seed, false), _camera(camera) {}

  std::string Environment(const BotView& view) const override;
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;
  std::vector<Platform::GameObject*> Bodies(const BotView& view) const override;
  // The passenger standing for inspection.
  Platform::GameObject* Subject(const BotView& view) const override;
  // A judged passenger has left once they have walked off: the game removes them a little later.
  bool Left(const Platform::GameObject& passenger) const override;

 private:
  // The pieces of the inspection on screen, looked up once per level attempt (and the body once per
  // passenger).
  struct Scene {
    Platform::Ref<Components::CameraController> camera;
    LensInspection::Station station;
  };
  // False when no inspection can be under way in this scene.
  bool Look(const BotView& view);
  LensInspection::Rig Rig() const;

  LensInspection _inspection;
  const Components::CameraController::Settings& _camera;
  std::optional<Scene> _scene;
  Platform::Ref<Characters::ScanTarget> _body;  // the passenger being judged
};

}  // namespace Tarvello::Bot
