// Scene 0's root: the passenger mode's controller, services, factories and scene objects.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "screening/camera/CameraController.h"
#include "screening/detector/Detector.h"
#include "screening/environments/EnvironmentController.h"

// A component of the scene's root object; its fields name scene objects and the UI root template in the
// scene file.
class GameInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  Tarvello::Components::CameraController* cameraController = nullptr;
  Tarvello::Characters::Detector* detector = nullptr;
  Platform::TemplateRef uiControllerPrefab;  // carries the UIController
  Tarvello::Levels::EnvironmentController* environmentController = nullptr;
  Tarvello::SoundController* soundController = nullptr;
};
