// Component registrations: installers of the scene roots and the scene objects they bind.
#include "app/GameComponents.h"

#include "app/CarsLookupInstaller.h"
#include "app/CharacterStatesInstaller.h"
#include "app/DogsInstaller.h"
#include "app/GameInstaller.h"
#include "core/ATTR.h"
#include "core/SoundController.h"
#include "modes/baggage/BaggageContent.h"
#include "modes/dogs/DogsContent.h"
#include "modes/vehicle/VehicleContent.h"
#include "screening/camera/CameraContent.h"
#include "screening/characters/CharacterContent.h"
#include "screening/detector/DetectorContent.h"
#include "screening/environments/EnvironmentContent.h"
#include "screening/scan/ScanContent.h"

namespace Tarvello {

namespace {

// Scene 0's installer: the scene objects it binds, and the UI root template it copies.
void RegisterGameInstaller(Platform::ComponentRegistry& registry) {
  registry.Register<GameInstaller>("GameInstaller", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const auto camera = scope.ComponentAt<Components::CameraController>(entry.Child("cameraController"));
    const auto detector = scope.ComponentAt<Characters::Detector>(entry.Child("detector"));
    const Platform::TemplateRef ui = scope.TemplateNamed(entry.Child("uiControllerPrefab"));
    const auto environments = scope.ComponentAt<Levels::EnvironmentController>(entry.Child("environmentController"));
    const auto sound = scope.ComponentAt<SoundController>(entry.Child("soundController"));
    return [=](GameInstaller& installer, const Platform::InstanceContext& copy) {
      installer.cameraController = &camera.Resolve(copy);
      installer.detector = &detector.Resolve(copy);
      installer.uiControllerPrefab = ui;
      installer.environmentController = &environments.Resolve(copy);
      installer.soundController = &sound.Resolve(copy);
    };
  });
}

// The dog scene's installer: the scene objects it binds, and the UI root template it copies.
void RegisterDogsInstaller(Platform::ComponentRegistry& registry) {
  registry.Register<DogsInstaller>("DogsInstaller", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const auto sound = scope.ComponentAt<SoundController>(entry.Child("soundController"));
    const Platform::TemplateRef ui = scope.TemplateNamed(entry.Child("uiControllerPrefab"));
    const auto detector = scope.ComponentAt<DogDetector>(entry.Child("detector"));
    const auto dogs = scope.ComponentAt<DogsController>(entry.Child("dogsController"));
    const auto camera = scope.ComponentAt<DogsCameraController>(entry.Child("cameraController"));
    return [=](DogsInstaller& installer, const Platform::InstanceContext& copy) {
      installer.soundController = &sound.Resolve(copy);
      installer.uiControllerPrefab = ui;
      installer.detector = &detector.Resolve(copy);
      installer.dogsController = &dogs.Resolve(copy);
      installer.cameraController = &camera.Resolve(copy);
    };
  });
}

// The vehicle scene's installer (the baggage scene places the same one) names the scene's UI root and detector.
void RegisterCarsLookupInstaller(Platform::ComponentRegistry& registry) {
  registry.Register<CarsLookupInstaller>(
      "CarsLookupInstaller", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
        const auto sound = scope.ComponentAt<SoundController>(entry.Child("soundController"));
        const auto ui = scope.ComponentAt<UI::UIController>(entry.Child("uiController"));
        const auto detector = scope.ComponentAt<Characters::Detector>(entry.Child("detector"));
        return [=](CarsLookupInstaller& installer, const Platform::InstanceContext& copy) {
          installer.soundController = &sound.Resolve(copy);
          installer.uiController = &ui.Resolve(copy);
          installer.detector = &detector.Resolve(copy);
        };
      });
}

}  // namespace

void GameComponents::Register(Platform::ComponentRegistry& registry) {
  RegisterGameInstaller(registry);
  registry.Register<CharacterStatesInstaller>("CharacterStatesInstaller");
  RegisterCarsLookupInstaller(registry);
  RegisterDogsInstaller(registry);
  registry.Register<SoundController>("SoundController");
  registry.Register<ATTR>("ATTR");
  Characters::CharacterContent::Register(registry);
  Characters::ScanContent::Register(registry);
  BaggageContent::Register(registry);
  Characters::DetectorContent::Register(registry);
  Components::CameraContent::Register(registry);
  Levels::EnvironmentContent::Register(registry);
  DogsContent::Register(registry);
  VehicleContent::Register(registry);
}

}  // namespace Tarvello
