// Scene 0's root: the passenger mode's services and scene objects.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "platform/scene/Component.h"

// A component of the scene's root object; its fields name scene objects in the scene file.
class GameInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  Tarvello::SoundController* soundController = nullptr;
};
