// What every composition root runs: one installer adds its bindings to a container.
#pragma once

#include "platform/di/Container.h"

// Installers of the project are plain objects the app owns; those of a scene are components of the
// scene's root object, read from the scene file with their fields.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings(Platform::Container& container) = 0;
};
