// Stand-in for a mode scene's controller until the mode is built: next level and restart still lead on.
#pragma once

#include "core/SceneRouter.h"
#include "platform/di/IInitializable.h"
#include "ui/UIController.h"

namespace Tarvello {

// Bound in the baggage, vehicle and dog scenes while their modes are missing, so that a level completed
// there by the developer skip goes on to the next level. The mode's own controller replaces it.
class ModeSceneStandIn : public Platform::IInitializable {
 public:
  using Inject = Platform::Inject<UI::UIController, SceneRouter>;
  ModeSceneStandIn(UI::UIController& uiController, SceneRouter& router) : _uiController(uiController), _router(router) {}

  void Initialize() override {
    _uiController.NextLevel.Subscribe([this] { _router.LoadNextLevel(); });
    _uiController.RestartLevel.Subscribe([this] { _router.RestartLevel(); });
  }

 private:
  UI::UIController& _uiController;
  SceneRouter& _router;
};

}  // namespace Tarvello
