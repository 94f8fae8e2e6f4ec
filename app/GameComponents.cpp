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
#include "platform/content/FieldTable.h"
#include "screening/camera/CameraContent.h"
#include "screening/characters/CharacterContent.h"
#include "screening/detector/DetectorContent.h"
#include "screening/environments/EnvironmentContent.h"
#include "screening/scan/ScanContent.h"

namespace Tarvello {

void GameComponents::Register(Platform::ComponentRegistry& registry) {
  // Scene 0's installer: the scene objects it binds, and the UI root template it copies.
  registry.Register<GameInstaller>(
      "GameInstaller", PLATFORM_CONTENT_FIELDS(GameInstaller, cameraController, detector, uiControllerPrefab,
                                               environmentController, soundController));
  registry.Register<CharacterStatesInstaller>("CharacterStatesInstaller");
  // The vehicle scene's installer (the baggage scene places the same one) names the scene's UI root and detector.
  registry.Register<CarsLookupInstaller>(
      "CarsLookupInstaller", PLATFORM_CONTENT_FIELDS(CarsLookupInstaller, soundController, uiController, detector));
  // The dog scene's installer: the scene objects it binds, and the UI root template it copies.
  registry.Register<DogsInstaller>("DogsInstaller",
                                   PLATFORM_CONTENT_FIELDS(DogsInstaller, soundController, uiControllerPrefab, detector,
                                                           dogsController, cameraController));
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
