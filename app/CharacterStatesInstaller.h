// Scene 0's character states: a state machine per character and a factory per state.
#pragma once

#include "app/IInstaller.h"
#include "platform/scene/Component.h"

// Sits beside GameInstaller on scene 0's root.
class CharacterStatesInstaller : public Platform::Component, public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;
};
