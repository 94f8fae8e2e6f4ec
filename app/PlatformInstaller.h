// Binds the platform bundle into the project container, before the game's own installers run.
#pragma once

#include "app/IInstaller.h"
#include "app/PlatformServices.h"

class PlatformInstaller : public IInstaller {
 public:
  explicit PlatformInstaller(const Tarvello::PlatformServices& services) : _services(services) {}
  void InstallBindings(Platform::Container& container) override;

 private:
  const Tarvello::PlatformServices& _services;
};
