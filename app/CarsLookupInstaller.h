// The vehicle scene's root (also placed in the baggage scene, whose mode asks for the same bindings).
#pragma once

#include "app/IInstaller.h"
#include "core/SoundController.h"
#include "platform/scene/Component.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

// A component of the scene's root object; its fields name scene objects in the scene file.
class CarsLookupInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  Tarvello::SoundController* soundController = nullptr;
  // The scene's UI root, initialised by the scene's container once every binding exists.
  Tarvello::UI::UIController* uiController = nullptr;
  Tarvello::Characters::Detector* detector = nullptr;
};
