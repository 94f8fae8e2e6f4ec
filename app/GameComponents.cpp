// Component registrations: installers of the scene roots and the scene objects they bind.
#include "app/GameComponents.h"

#include "app/CarsLookupInstaller.h"
#include "app/CharacterStatesInstaller.h"
#include "app/DogsInstaller.h"
#include "app/GameInstaller.h"
#include "core/ATTR.h"
#include "core/SoundController.h"
#include "screening/camera/CameraContent.h"
#include "screening/characters/CharacterContent.h"
#include "screening/detector/DetectorContent.h"
#include "screening/environments/EnvironmentContent.h"
#include "screening/scan/ScanContent.h"

namespace Tarvello {

namespace {

// A scene installer whose fields name the scene's sound controller and the UI root template it copies.
template <class Installer>
void RegisterSceneInstaller(Platform::ComponentRegistry& registry, std::string name) {
  registry.Register<Installer>(std::move(name), [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
    const auto sound = scope.ComponentAt<SoundController>(entry.Child("soundController"));
    const Platform::TemplateRef ui = scope.TemplateNamed(entry.Child("uiControllerPrefab"));
    return [sound, ui](Installer& installer, const Platform::InstanceContext& copy) {
      installer.soundController = &sound.Resolve(copy);
      installer.uiControllerPrefab = ui;
    };
  });
}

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

}  // namespace

void GameComponents::Register(Platform::ComponentRegistry& registry) {
  RegisterGameInstaller(registry);
  registry.Register<CharacterStatesInstaller>("CharacterStatesInstaller");
  RegisterSceneInstaller<CarsLookupInstaller>(registry, "CarsLookupInstaller");
  RegisterSceneInstaller<DogsInstaller>(registry, "DogsInstaller");
  registry.Register<SoundController>("SoundController");
  registry.Register<ATTR>("ATTR");
  Characters::CharacterContent::Register(registry);
  Characters::ScanContent::Register(registry);
  Characters::DetectorContent::Register(registry);
  Components::CameraContent::Register(registry);
  Levels::EnvironmentContent::Register(registry);
}

}  // namespace Tarvello
