// Social SDK start-up and app activations, and the progress saves on pause and quit.
#pragma once

#include "core/GameProgress.h"
#include "platform/di/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/services/ISocialSdk.h"

namespace Tarvello {

// One per process, on a project-level object of its own so that it hears the application's pause and quit.
class FBManager : public Platform::Component, public Platform::IInitializable {
 public:
  void Construct(GameProgress& progress, Platform::ISocialSdk& social);

  // Created once per process: activate the social SDK, starting it first when needed.
  void Awake() override;
  void Initialize() override {}
  // Going to the background is the progress record's main save point; coming back is an activation.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void ActivateSocialSdk();

  GameProgress* _progress = nullptr;
  Platform::ISocialSdk* _social = nullptr;
};

}  // namespace Tarvello
