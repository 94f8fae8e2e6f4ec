// Binds the tuning records the content's authors edit, once per process, so every scene can read them.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "modes/dogs/DogsController.h"
#include "screening/GameController.h"
#include "screening/camera/CameraController.h"
#include "screening/characters/CharacterFactory.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetFactory.h"
#include "screening/scan/ScanTargetItemFactory.h"
#include "screening/scan/ScanTargetItemSetsFactory.h"

// Unlike GameInstaller this is no scene component. GameContent owns the one instance, fills its
// fields in its constructor and hands it to the session's scene director, so the records are
// complete before any binding is made.
class GameConfigInstaller : public IInstaller {
 public:
  // No names or keys are given, so the bindings are told apart by type alone. That works because
  // each record is a Settings struct nested in a different class.
  void InstallBindings(Platform::Container& container) override {
    container.BindInstance(gameSettings);
    container.BindInstance(characterFactorySettings);
    container.BindInstance(soundSettings);
    container.BindInstance(scanTargetServiceSettings);
    container.BindInstance(itemsFactorySettings);
    container.BindInstance(itemSetsFactorySettings);
    container.BindInstance(cameraSettings);
    container.BindInstance(scanTargetSettings);
    container.BindInstance(dogsSettings);
  }

  // From content/records/, read when the content is loaded; never written at run time.
  Tarvello::GameController::Settings gameSettings;
  Tarvello::Characters::CharacterFactory::Settings characterFactorySettings;
  // Also used outside the container: the environment check reads it, and a windowed session
  // preloads its clips.
  Tarvello::SoundController::Settings soundSettings;
  Tarvello::Characters::ScanTargetFactory::Settings scanTargetServiceSettings;
  Tarvello::Characters::ScanTargetItemFactory::Settings itemsFactorySettings;
  // Read after gameSettings, because its reader is given the passenger environments and
  // charactersPerLevel taken from there.
  Tarvello::Characters::ScanTargetItemSetsFactory::Settings itemSetsFactorySettings;
  Tarvello::Components::CameraController::Settings cameraSettings;
  Tarvello::Characters::ScanTarget::Settings scanTargetSettings;
  Tarvello::DogsController::Settings dogsSettings;
};
