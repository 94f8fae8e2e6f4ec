// Binds the tuning records the content's authors edit, once per process, so every scene can read them.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "screening/GameController.h"

class GameConfigInstaller : public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override {
    container.BindInstance(gameSettings);
    container.BindInstance(soundSettings);
  }

  // From content/records/, read when the content is loaded; never written at run time.
  Tarvello::GameController::Settings gameSettings;
  Tarvello::SoundController::Settings soundSettings;
};
