// The sniffer-dog scene's root: the mode's services and scene objects, and the UI root it copies.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/dogs/DogDetector.h"
#include "modes/dogs/DogsController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// A component of the scene's root object; its fields name scene objects and the UI root template in the
// scene file.
class DogsInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  Tarvello::SoundController* soundController = nullptr;
  Platform::TemplateRef uiControllerPrefab;  // carries the UIController
  Tarvello::DogDetector* detector = nullptr;
  Tarvello::DogsController* dogsController = nullptr;
  Tarvello::DogsCameraController* cameraController = nullptr;
};
