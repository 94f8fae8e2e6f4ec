// Scene 0's first step on start-up: a level slot of another mode leaves for that mode's scene at once.
#pragma once

#include "app/SceneRouter.h"
#include "platform/di/IInitializable.h"

namespace Tarvello {

// Bound in scene 0 until the passenger level controller takes this step into its own start-up.
class PassengerSceneRouting : public Platform::IInitializable {
 public:
  using Inject = Platform::Inject<SceneRouter>;
  explicit PassengerSceneRouting(SceneRouter& router) : _router(router) {}
  void Initialize() override { _router.LoadModeSceneOfCurrentLevel(); }

 private:
  SceneRouter& _router;
};

}  // namespace Tarvello
