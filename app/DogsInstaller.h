// The sniffer-dog scene's root.
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

// A component of the scene's root object; its fields name scene objects in the scene file.
class DogsInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  Tarvello::SoundController* soundController = nullptr;
  Platform::TemplateRef uiControllerPrefab;  // carries the UIController
};
