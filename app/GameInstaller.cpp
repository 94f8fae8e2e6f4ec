// Scene 0's bindings.
#include "app/GameInstaller.h"

#include "app/PassengerSceneRouting.h"
#include "app/SceneServices.h"
#include "screening/characters/Character.h"
#include "screening/characters/CharacterFactory.h"

void GameInstaller::InstallBindings(Platform::Container& container) {
  container.BindInterfacesAndSelfTo<Tarvello::PassengerSceneRouting>();
  // Factories that copy templates build the copies through this scene's container, so they are injected.
  container.BindInstance(container);
  container.BindFactoryServedBy<Tarvello::Characters::Character::Factory, Tarvello::Characters::CharacterFactory>();
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
}
